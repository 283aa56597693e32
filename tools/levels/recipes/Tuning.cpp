#include "levels/recipes/Tuning.h"

#include "levels/recipes/TextFile.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace vexa::levels {
namespace {

constexpr const char* kTuningFile = "/tuning.csv";
constexpr std::string_view kTuningHeading = "level,strength,seed,score";

} // namespace

Tuning ReadTuning(const std::string& folder) {
    Tuning tuning;
    for (const std::string& line : text::Split(ReadText(folder + kTuningFile), '\n')) {
        if (line.empty() || line == kTuningHeading)
            continue;
        int level = 0;
        LevelTuning entry;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &level, &entry.strength, &entry.seed, &entry.score) != 4)
            throw std::runtime_error(fmt::format("{}{}: cannot read '{}'", folder, kTuningFile, line));
        tuning[level] = entry;
    }
    return tuning;
}

void WriteTuning(const std::string& folder, const Tuning& tuning) {
    std::string text = fmt::format("{}\n", kTuningHeading);
    for (const auto& [level, entry] : tuning)
        text += fmt::format("{},{},{},{}\n", level, entry.strength, entry.seed, entry.score);
    WriteText(folder + kTuningFile, text);
}

} // namespace vexa::levels
