/*
 * Sends a line to standard error if its level is high enough, then to the sinks of living
 * listeners. One mutex guards both the level and the list, which holds the address of a sink
 * inside its listener.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace vexa {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<const Log::Sink*> sinks;
    LogLevel consoleLevel = LogLevel::Warning;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // Held while the sinks run, so a listener's destructor on another thread waits until its sink
    // is no longer in use.
    const std::lock_guard lock(State().mutex);
    // A view need not end in a null character, so its length goes along as the precision.
    if (level >= State().consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
    for (const Sink* sink : State().sinks)
        (*sink)(level, line);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

Log::Listener::Listener(Sink sink) : mSink(std::move(sink)) {
    const std::lock_guard lock(State().mutex);
    State().sinks.push_back(&mSink);
}

Log::Listener::~Listener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().sinks, &mSink);
}

} // namespace vexa
