#include "net/bindings/NativeEntry.h"

#include "platform/base/ProgramFolders.h"

#include <filesystem>

#include <dlfcn.h>
#include <fmt/core.h>

namespace vexa {

void* FindNativeEntry(const char* library, const char* entry) {
    const auto file = ProgramFolders::Libraries() / fmt::format("lib{}.so", library);
    // Never closed: the addresses are kept for the rest of the run.
    void* handle = dlopen(file.c_str(), RTLD_NOW);
    void* address = handle ? dlsym(handle, entry) : nullptr;
    if (!address)
        throw std::runtime_error(fmt::format("native entry {} is not supported: {}", entry, FromNative(dlerror())));
    return address;
}

} // namespace vexa
