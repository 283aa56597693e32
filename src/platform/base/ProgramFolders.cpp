#include "platform/base/ProgramFolders.h"

namespace vexa::ProgramFolders {

namespace {

namespace fs = std::filesystem;

/// The folder that holds `bin`.
fs::path Prefix() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// Installed, if the shared data is where an installation puts it.
bool IsInstalled(const fs::path& prefix) {
    std::error_code ignored;
    return fs::is_directory(prefix / "share/vexa/assets", ignored);
}

} // namespace

fs::path Assets() {
    const fs::path prefix = Prefix();
    return IsInstalled(prefix) ? prefix / "share/vexa/assets" : prefix / "assets";
}

fs::path Libraries() {
    const fs::path prefix = Prefix();
    return IsInstalled(prefix) ? prefix / "lib/vexa" : prefix / "lib";
}

} // namespace vexa::ProgramFolders
