#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::pack {

/// A fault in a source file, worded the way compilers word theirs so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& message)
        : std::runtime_error(place + ": error: " + message) {}
};

/// One file of a source folder, read into memory.
struct Source {
    std::string path; ///< Below the source folder, with its extension: "UI/Home.xml".
    std::string name; ///< As messages show it: "assets/UI/Home.xml".
    std::string text;

    /// The asset path: the path without its extension.
    std::string Stem() const { return path.substr(0, path.rfind('.')); }
    /// "file:line" of a byte offset.
    std::string PlaceOf(size_t offset) const;
};

/// One file of the build's result.
struct BuiltAsset {
    std::string path; ///< With the extension of its built form: "UI/Home.prefab".
    std::string bytes;
};

/// Reads every file of the folders, sorted by path. A path that two folders hold is an error.
std::vector<Source> ReadSources(const std::vector<std::string>& folders);

/// The numbers of a text such as "12 -0.5"; anything else in it is an error at `place`.
std::vector<float> ParseNumbers(std::string_view words, const std::string& place);

} // namespace vexa::pack
