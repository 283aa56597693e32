/*
 * Works out where a game's folder lies and claims it. The constructor's order matters: it creates
 * the folder, tests that it is writable, opens a lock file inside and locks that. The open
 * descriptor is the claim, and closing it gives the folder up.
 */
#include "platform/host/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace vexa {

namespace fs = std::filesystem;

namespace {

std::runtime_error Unwritable(const std::string& path, const std::string& reason) {
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", path, reason));
}

/// The XDG rules say that a relative path counts as none.
const char* AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

DataFolder::DataFolder(std::string path) : mPath(std::move(path)) {
    std::error_code error;
    // Only a folder made just now has its permissions narrowed; one that already existed keeps
    // what it has.
    if (fs::create_directories(mPath, error))
        fs::permissions(mPath, fs::perms::owner_all, error);
    if (error)
        throw Unwritable(mPath, error.message());

    // An existing lock file may open even where no new file can be made, so the folder itself is
    // asked first. Either refusal leaves mLock at -1 and the reason in errno.
    if (access(mPath.c_str(), W_OK) == 0)
        mLock = open((mPath + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (mLock < 0)
        throw Unwritable(mPath, std::strerror(errno));

    // Any other failure means a file system without locks, which is no reason to refuse to play.
    if (flock(mLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws never reaches the destructor, so the descriptor is closed
        // here.
        close(mLock);
        throw std::runtime_error(fmt::format("another game is already running on the data folder {}", mPath));
    }
}

DataFolder::~DataFolder() {
    close(mLock);
}

std::string DataFolder::DefaultPath() {
    if (const char* dataHome = AbsolutePathIn("XDG_DATA_HOME"))
        return fs::path(dataHome) / "vexa";
    if (const char* home = AbsolutePathIn("HOME"))
        return fs::path(home) / ".local/share/vexa";
    throw std::runtime_error("there is no home folder to keep the game in; name a folder with --data-dir");
}

} // namespace vexa
