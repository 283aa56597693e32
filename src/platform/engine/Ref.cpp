/*
 * Keeps the counted record that outlives a target and tells each handle whether the target is
 * alive, destroyed or freed.
 */
#include "platform/engine/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <cxxabi.h>

namespace vexa {

void Lifeline::Release() {
    // The last holder deletes the record, be it the target or a handle.
    if (--mRecord->holders == 0)
        delete mRecord;
}

Trackable::Trackable() {
    mLifeline.mRecord = new Lifeline::Record;
}

Trackable::~Trackable() {
    mLifeline.mRecord->stage = Lifeline::Stage::Freed;
}

void Trackable::MarkDestroyed() {
    mLifeline.mRecord->stage = Lifeline::Stage::Destroyed;
}

void ThrowDeadRef(const std::type_info& refType) {
    // The demangled name comes from malloc, hence std::free; on failure it is null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : refType.name()));
}

} // namespace vexa
