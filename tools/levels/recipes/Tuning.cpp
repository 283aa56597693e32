/*
 * Loads and saves the tuning table, one comma-separated line a level. Writing puts out five
 * columns under the current heading, while reading also takes lines of four, so an older file
 * gains the last column when it is saved again.
 */
#include "levels/recipes/Tuning.h"

#include "levels/recipes/TextFile.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace vexa::levels {
namespace {

constexpr const char* kTuningFile = "/tuning.csv";
constexpr std::string_view kTuningHeading = "level,strength,seed,score,searched";
/// Before the last column came: every line of it was searched.
constexpr std::string_view kOldTuningHeading = "level,strength,seed,score";

} // namespace

Tuning ReadTuning(const std::string& folder) {
    Tuning tuning;
    for (const std::string& line : text::Split(ReadText(folder + kTuningFile), '\n')) {
        if (line.empty() || line == kTuningHeading || line == kOldTuningHeading)
            continue;
        int level = 0;
        // Stays 1 when a line ends after four numbers: "12,30,7,4500" gives read == 4 and counts
        // as searched.
        int searched = 1;
        LevelTuning entry;
        const int read =
            std::sscanf(line.c_str(), "%d,%d,%d,%d,%d", &level, &entry.strength, &entry.seed, &entry.score, &searched);
        if (read < 4 || (searched != 0 && searched != 1))
            throw std::runtime_error(fmt::format("{}{}: cannot read '{}'", folder, kTuningFile, line));
        entry.searched = searched == 1;
        // If a level comes twice, its last line wins.
        tuning[level] = entry;
    }
    return tuning;
}

void WriteTuning(const std::string& folder, const Tuning& tuning) {
    std::string text = fmt::format("{}\n", kTuningHeading);
    // The map gives ascending levels. {:d} writes the bool as 1 or 0, which the %d in ReadTuning
    // needs.
    for (const auto& [level, entry] : tuning)
        text += fmt::format("{},{},{},{},{:d}\n", level, entry.strength, entry.seed, entry.score, entry.searched);
    WriteText(folder + kTuningFile, text);
}

} // namespace vexa::levels
