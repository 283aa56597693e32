#pragma once

#include "platform/base/Log.h"

namespace vexa {

/// Log lines for tracing a problem. They cost nothing until `kEnabled` is switched on; what must always be logged
/// goes to Log.
class Debuger {
public:
    static constexpr bool kEnabled = false;

    static void Log(std::string_view line) { LogFormat("{}", line); }
    static void LogError(std::string_view line) { LogErrorFormat("{}", line); }
    static void LogWarning(std::string_view line) { Write(LogLevel::Warning, "{}", line); }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, args...);
    }
    /// Marks an assumption for the reader; it is not enforced.
    template <class... Args>
    static void AssertFormat(bool /*condition*/, fmt::format_string<Args...>, Args&&...) {}

private:
    static void Write(LogLevel level, fmt::string_view format, const auto&... args) {
        if constexpr (kEnabled)
            vexa::Log::Write(level, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

} // namespace vexa
