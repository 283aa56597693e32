#pragma once

#include "data/GlobalData.h"
#include "platform/base/Trace.h"
#include "support/FrameworkTest.h"

namespace vexa {

/// A fixture with a new player's record loaded and the SDK hub running on its stand-ins. There is no backend.
class PlayerTest : public FrameworkTest {
protected:
    PlayerTest();

    /// Gives the player three stars on every level before this one.
    static void ReachLevel(int level);
    static void SkipSeconds(double seconds);

    /// Everything of that kind ("action", "analytics", "request") since the last Forget.
    std::vector<TraceEvent> Traced(std::string_view kind);
    /// Their names, separated by spaces.
    std::string Names(std::string_view kind);
    /// The bodies of those with that name, as JSON, separated by spaces.
    std::string Bodies(std::string_view kind, std::string_view name);
    void Forget();

private:
    Trace::Recorder mRecorder;
    std::vector<TraceEvent> mTraced;
};

} // namespace vexa
