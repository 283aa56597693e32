#pragma once

#include "platform/base/Math.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace vexa::drive {

/// Ends the running command with `{"ok":false}` and this message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// The words of a command line, taken from left to right. Asking for one that is missing or malformed fails the
/// command.
class Arguments {
public:
    /// Drops the line's comment. The line must outlive this object.
    explicit Arguments(std::string_view line);

    bool Empty() const { return mRest.empty(); }

    std::string Word();
    /// Everything that is left, spaces included.
    std::string Rest();
    double Number();
    /// A whole number that is not negative.
    int Count();
    /// A number of seconds that is not negative.
    double Seconds();
    Vec2 Point();
    /// "on" or "off".
    bool Switch();

private:
    std::string_view mRest;
};

} // namespace vexa::drive
