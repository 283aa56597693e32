/*
 * Starts the framework for each test and then drives it by whole frames, with time turned into a
 * frame count.
 */
#include "support/FrameworkTest.h"

#include "platform/engine/Time.h"
#include "support/StartFramework.h"

namespace vexa {

FrameworkTest::FrameworkTest() {
    StartFramework(engine);
}

void FrameworkTest::AddModule(IModule& module) {
    StartModule(module);
}

void FrameworkTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine.Settle();
        engine.RunFrame();
    }
}

void FrameworkTest::RunSeconds(double seconds) {
    // Rounds up, so 0.51 seconds at 60 frames a second runs 31 frames.
    RunFrames(static_cast<int>(std::ceil(seconds * Time::TargetFrameRate())));
}

} // namespace vexa
