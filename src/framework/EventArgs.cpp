/*
 * Builds the exception for a failed typed read of an event value.
 */
#include "framework/EventArgs.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/ClassName.h"

namespace vexa {

void EventArgs::ThrowMismatch(int index, const std::type_info& wanted) const {
    // Get also lands here for an index out of range, so bounds come first.
    const std::string sent = index >= 0 && index < Size() ? ClassName(*mValues[index].type) : "missing";
    throw std::invalid_argument(fmt::format("event argument {} is {}, not {}", index, sent, ClassName(wanted)));
}

} // namespace vexa
