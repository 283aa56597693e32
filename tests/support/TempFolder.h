/*
 * Gives a test its own folder on disk, with helpers that read and write files in it by name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vexa {

/// A fresh folder that is removed, with all that is in it, when this ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vexa-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so the pattern is the real path
        // afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        mPath = pattern;
    }
    // A copy would remove the same folder a second time, or while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::filesystem::path& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath / name; }
    void Write(const std::string& name, const std::string& bytes) const { std::ofstream(File(name)) << bytes; }
    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as empty text.
        std::ifstream file(File(name));
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path mPath;
};

} // namespace vexa
