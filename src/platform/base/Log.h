#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace vexa {

enum class LogLevel { Info, Warning, Error };

/// The program's log. Any thread may write to it. By default warnings and errors go to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Write(LogLevel level, std::string_view line);

    /// The least level that goes to standard error.
    static void SetConsoleLevel(LogLevel level);

    /// Hears every line for as long as it lives. The sink must not log.
    class Listener {
    public:
        explicit Listener(Sink sink);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        Sink mSink;
    };

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs a callback so that its failure is logged and ends nothing else. Answers whether it ran to its end.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
        return false;
    }
}

} // namespace vexa
