#pragma once

#include "platform/base/Json.h"

#include <string>
#include <vector>

namespace vexa {

/// Something the game did that cannot be seen on the screen: a request sent, a sound played, an ad shown.
struct TraceEvent {
    std::string kind;
    std::string name;
    Json body;
};

/// Where such things are reported, so that the driver and tests can check them. With no recorder, as in a player's
/// game, reports go nowhere. Any thread may report.
class Trace {
public:
    static void Report(std::string kind, std::string name, Json body = {});
    /// Whether anybody listens, for reports that are costly to put together.
    static bool IsOn();

    /// Collects every report for as long as it lives.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;

        /// What has been reported since the last call, oldest first.
        std::vector<TraceEvent> Take();

    private:
        friend class Trace;
        std::vector<TraceEvent> mEvents;
    };
};

} // namespace vexa
