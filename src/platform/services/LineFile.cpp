/*
 * The stream opens at the first line. Open takes the size from the disk, so that the limit also
 * counts what an earlier run wrote.
 */
#include "platform/services/LineFile.h"

#include <filesystem>

#include "platform/engine/Device.h"

namespace vexa {

namespace fs = std::filesystem;

LineFile::LineFile(const std::string& name, std::uintmax_t maxBytes) : mMaxBytes(maxBytes) {
    if (const std::string& folder = Device::Current().dataFolder; !folder.empty())
        mPath = fs::path(folder) / name;
}

void LineFile::Append(const Json& line) {
    const std::string text = line.Dump() + '\n';
    if (mPath.empty() || text.size() > mMaxBytes)
        return;
    if (!mStream.is_open())
        Open();
    // With a limit of 100 and 90 bytes in the file, a line of 10 still fits and one of 11 begins a
    // new file.
    if (mBytes + text.size() > mMaxBytes) {
        mStream.close();
        std::error_code failure;
        fs::rename(mPath, mPath + ".old", failure);
        if (failure)
            return;
        Open();
    }
    mStream << text;
    mBytes += text.size();
}

void LineFile::Open() {
    mStream.open(mPath, std::ios::app);
    std::error_code failure;
    fs::permissions(mPath, fs::perms::owner_read | fs::perms::owner_write, failure);
    const std::uintmax_t size = fs::file_size(mPath, failure);
    mBytes = failure ? 0 : size;
}

} // namespace vexa
