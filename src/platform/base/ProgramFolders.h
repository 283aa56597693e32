#pragma once

#include <filesystem>

namespace vexa {

/// Where the running program finds its read-only files. In a build they lie beside its `bin` folder, as `assets` and
/// `lib`; once installed, under the same prefix as `share/vexa/assets` and `lib/vexa`. Either way the program runs
/// from any working folder.
namespace ProgramFolders {

std::filesystem::path Assets();
/// The native libraries that the game loads by name.
std::filesystem::path Libraries();

} // namespace ProgramFolders

} // namespace vexa
