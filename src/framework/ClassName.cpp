/*
 * Demangles a type's name and strips the project and anonymous namespace qualifiers.
 */
#include "framework/ClassName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/base/Text.h"

namespace vexa {

std::string ClassName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence free; null means it failed, and the raw name
    // serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = text::ReplaceAll(readable ? readable.get() : type.name(), "vexa::", "");
    return text::ReplaceAll(name, "(anonymous namespace)::", "");
}

} // namespace vexa
