#include <cstdlib>

#include "Command.h"
#include "Driver.h"
#include "platform/engine/Time.h"

namespace vexa::drive {

namespace {

/// As when the window is minimised, one last frame lets the game save.
void Suspend(Driver&, Arguments&) {
    Engine& engine = Engine::Current();
    engine.SetPaused(true);
    engine.Settle();
    engine.RunFrame();
}

const Command kFrames("frames", [](Driver& driver, Arguments& args) { driver.RunFrames(args.Count()); });
const Command kWait("wait", [](Driver& driver, Arguments& args) { driver.RunFor(args.Seconds()); });
const Command kSkip("skip", [](Driver&, Arguments& args) { Engine::Service<Clock>().Skip(args.Seconds()); });

const Command kFocus("focus", [](Driver&, Arguments& args) { Engine::Current().SetFocused(args.Switch()); });
const Command kSuspend("suspend", Suspend);
const Command kResume("resume", [](Driver&, Arguments&) { Engine::Current().SetPaused(false); });
// As when the process is killed: no answer, no last frame, nothing saved that the last frame did not save.
const Command kCrash("crash", [](Driver&, Arguments&) { std::_Exit(0); });

} // namespace

} // namespace vexa::drive
