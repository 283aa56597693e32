/*
 * Words the payload mismatch once for two outcomes: one function logs it and returns, the other
 * throws.
 */
#include "framework/EventPayload.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/ClassName.h"
#include "platform/base/Log.h"

namespace vexa {

namespace {

// The event appears as its number after the enumeration's name, since only its type is known here.
std::string WrongPayload(const std::type_info& family, int event) {
    return fmt::format("{} {} was sent other values than it carries", ClassName(family), event);
}

} // namespace

void ReportWrongPayload(const std::type_info& family, int event) {
    Log::Error("{}", WrongPayload(family, event));
}

void ThrowWrongPayload(const std::type_info& family, int event) {
    throw std::invalid_argument(WrongPayload(family, event));
}

} // namespace vexa
