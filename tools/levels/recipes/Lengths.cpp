#include "levels/recipes/Lengths.h"

#include "levels/recipes/TextFile.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace vexa::levels {
namespace {

constexpr const char* kLengthsFile = "/lengths.csv";
constexpr std::string_view kLengthsHeading = "level,rows";

} // namespace

Lengths ReadLengths(const std::string& folder) {
    Lengths lengths;
    if (!std::filesystem::exists(folder + kLengthsFile))
        return lengths;
    for (const std::string& line : text::Split(ReadText(folder + kLengthsFile), '\n')) {
        if (line.empty() || line == kLengthsHeading)
            continue;
        const std::vector<std::string> words = text::Split(line, ',');
        const std::optional<int> level = words.size() == 2 ? text::ParseInt(words[0]) : std::nullopt;
        const std::optional<int> rows = words.size() == 2 ? text::ParseInt(words[1]) : std::nullopt;
        if (!level || !rows || *rows < 1)
            throw std::runtime_error(fmt::format("{}{}: cannot read '{}'", folder, kLengthsFile, line));
        if (!lengths.emplace(*level, *rows).second)
            throw std::runtime_error(fmt::format("{}{}: level {} comes twice", folder, kLengthsFile, *level));
    }
    return lengths;
}

} // namespace vexa::levels
