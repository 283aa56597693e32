#include "levels/recipes/Lengths.h"

#include "levels/recipes/TextFile.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vexa::levels {
namespace {

constexpr const char* kLengthsFile = "/lengths.csv";
constexpr std::string_view kLengthsHeading = "level,rows";

/// Hands each line of numbers after the heading to `add`, which answers whether it is new. A line of another
/// length, a word that is no number and a number below 1 are damage.
template <class Add>
void ReadNumbers(const std::string& path, std::string_view heading, size_t width, Add add) {
    if (!std::filesystem::exists(path))
        return;
    for (const std::string& line : text::Split(ReadText(path), '\n')) {
        if (line.empty() || line == heading)
            continue;
        const std::vector<std::string> words = text::Split(line, ',');
        std::vector<int> numbers;
        for (const std::string& word : words)
            if (const std::optional<int> number = text::ParseInt(word); number && *number >= 1)
                numbers.push_back(*number);
        if (words.size() != width || numbers.size() != width)
            throw std::runtime_error(fmt::format("{}: cannot read '{}'", path, line));
        if (!add(numbers))
            throw std::runtime_error(fmt::format("{}: level {} comes twice", path, numbers.front()));
    }
}

} // namespace

Lengths ReadLengths(const std::string& folder) {
    Lengths lengths;
    ReadNumbers(folder + kLengthsFile, kLengthsHeading, 2,
                [&](const std::vector<int>& row) { return lengths.emplace(row[0], row[1]).second; });
    return lengths;
}

} // namespace vexa::levels
