#pragma once

#include <string>

namespace vexa {

/// The folder that holds a player's files, claimed for one running game. The claim ends with this object or with the
/// process, however that ends.
class DataFolder {
public:
    /// Creates the folder, for its owner only, when it is missing. Throws when it cannot be written to or is in use.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "vexa" in the user's XDG data folder. Throws when the user has no home.
    static std::string DefaultPath();

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
    int mLock = -1;
};

} // namespace vexa
