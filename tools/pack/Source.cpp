#include "pack/Source.h"

#include "pack/Files.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace vexa::pack {

namespace fs = std::filesystem;

std::string Source::PlaceOf(size_t offset) const {
    const auto end = text.begin() + std::min(offset, text.size());
    return name + ":" + std::to_string(std::count(text.begin(), end, '\n') + 1);
}

std::vector<Source> ReadSources(const std::vector<std::string>& folders) {
    std::vector<Source> sources;
    for (const std::string& folder : folders) {
        const fs::path root = fs::canonical(folder);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
                continue;
            const std::string path = entry.path().string().substr(root.string().size() + 1);
            const std::string name = (root.filename() / path).string();
            std::optional<std::string> text = ReadWholeFile(entry.path());
            if (!text)
                throw SourceError(name, "cannot be read");
            sources.push_back({path, name, std::move(*text)});
        }
    }
    std::ranges::stable_sort(sources, {}, &Source::path);
    if (const auto twin = std::ranges::adjacent_find(sources, {}, &Source::path); twin != sources.end())
        throw SourceError(twin[1].name, "has the same path as " + twin->name);
    return sources;
}

std::vector<float> ParseNumbers(std::string_view text, const std::string& place) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) {
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, numbers.emplace_back());
        if (error != std::errc() || stop != end)
            throw SourceError(place, "'" + word + "' is not a number");
    }
    return numbers;
}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
        const size_t end = text.find_first_of(kSpace, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

} // namespace vexa::pack
