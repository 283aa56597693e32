/*
 * Loads the source folders into one list and turns positions in a text into places for messages.
 * ReadSources joins the folders as if they were one, which is why a path may occur only once among
 * them. Faults leave as SourceError, which Jobs can keep for its report.
 */
#include "pack/Source.h"

#include "pack/Files.h"
#include "platform/base/Text.h"

#include <algorithm>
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
            // With the root "/work/assets", "/work/assets/UI/Home.xml" gives the path
            // "UI/Home.xml" and the name "assets/UI/Home.xml".
            const std::string path = entry.path().string().substr(root.string().size() + 1);
            const std::string name = (root.filename() / path).string();
            std::optional<std::string> text = ReadWholeFile(entry.path());
            if (!text)
                throw SourceError(name, "cannot be read");
            sources.push_back({path, name, std::move(*text)});
        }
    }
    // Sorting brings equal paths together, and its stability keeps them in folder order, so the
    // file of the later folder is the one reported.
    std::ranges::stable_sort(sources, {}, &Source::path);
    if (const auto twin = std::ranges::adjacent_find(sources, {}, &Source::path); twin != sources.end())
        throw SourceError(twin[1].name, "has the same path as " + twin->name);
    return sources;
}

std::vector<float> ParseNumbers(std::string_view words, const std::string& place) {
    std::vector<float> numbers;
    for (const std::string_view word : text::Words(words)) {
        const std::optional<float> number = text::ParseFloat(word);
        if (!number)
            throw SourceError(place, "'" + std::string(word) + "' is not a number");
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace vexa::pack
