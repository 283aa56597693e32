#include "platform/engine/Time.h"
#include "Command.h"
#include "Driver.h"

namespace vexa::drive {

namespace {

const Command kFrames("frames", [](Driver& driver, Arguments& args) { driver.RunFrames(args.Count()); });
const Command kWait("wait", [](Driver& driver, Arguments& args) { driver.RunFor(args.Seconds()); });
const Command kSkip("skip", [](Driver&, Arguments& args) { Engine::Service<Clock>().Skip(args.Seconds()); });

const Command kFocus("focus", [](Driver&, Arguments& args) { Engine::Current().SetFocused(args.Switch()); });
const Command kSuspend("suspend", [](Driver&, Arguments&) { Engine::Current().SetPaused(true); });
const Command kResume("resume", [](Driver&, Arguments&) { Engine::Current().SetPaused(false); });

} // namespace

} // namespace vexa::drive
