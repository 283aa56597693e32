#pragma once

#include <functional>
#include <map>
#include <string>

namespace vexa::pack {

/// The folder that a build writes. It keeps a list of what each file was made from, touches only the files that
/// change, and removes those that the build no longer makes.
class OutputFolder {
public:
    explicit OutputFolder(std::string folder);

    /// Writes what `make` gives unless the file is there and was made from the same `digest`.
    void Put(const std::string& path, const std::string& digest, const std::function<std::string()>& make);

    /// Removes what was not put this time, and saves the list.
    void Finish();

private:
    void BeginChange();

    std::string mFolder;
    std::string mListFile;
    std::map<std::string, std::string> mBefore;
    std::map<std::string, std::string> mNow;
    bool mChanged = false;
};

} // namespace vexa::pack
