/*
 * Compares the digests of this build with those that the last one listed, to skip files that would
 * come out the same. The constructor loads the old list, Put records each file, and Finish must
 * come last, since it removes every listed file that was not put.
 */
#include "pack/OutputFolder.h"

#include "pack/Files.h"

#include <filesystem>
#include <sstream>

namespace vexa::pack {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(std::string folder) : mFolder(std::move(folder) + "/"), mListFile(mFolder + "contents.txt") {
    std::istringstream list(ReadWholeFile(mListFile).value_or(""));
    // The digest ends at the first blank and the path takes the rest of the line, so a path may
    // hold spaces.
    for (std::string digest, path; list >> digest >> std::ws && std::getline(list, path);)
        mBefore[path] = digest;
}

void OutputFolder::Put(const std::string& path, const std::string& digest, const std::function<std::string()>& make) {
    mNow[path] = digest;
    const auto before = mBefore.find(path);
    if (before != mBefore.end() && before->second == digest && fs::exists(mFolder + path))
        return;
    BeginChange();
    ReplaceFile(mFolder + path, make());
}

void OutputFolder::Finish() {
    for (const auto& [path, digest] : mBefore) {
        if (mNow.contains(path))
            continue;
        BeginChange();
        fs::remove(mFolder + path);
    }
    if (!mChanged)
        return;
    std::string list;
    for (const auto& [path, digest] : mNow)
        list.append(digest).append(" ").append(path).append("\n");
    ReplaceFile(mListFile, list);
}

/// The list goes before the first change, so that a build that is interrupted is not trusted by the next.
void OutputFolder::BeginChange() {
    if (!mChanged)
        fs::remove(mListFile);
    mChanged = true;
}

} // namespace vexa::pack
