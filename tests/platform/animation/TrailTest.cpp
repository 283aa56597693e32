#include "platform/animation/Trail.h"

#include "platform/engine/Scheduler.h"
#include "support/SceneFixture.h"

namespace vexa {
namespace {

class TrailTest : public SceneFixture {
protected:
    TrailTest() : mObject(Make(R"(<trail time="0.5" sprite="Fx_Beam"/>)")) { mObject.SetClock(&mClock); }

    /// Frames in which the game's clock moves and the object with it.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            mClock.Advance(Time::Delta());
            mObject.SetWorldPosition(mObject.WorldPosition() + Vec2(0.01f, 0));
            RunFrames(1);
        }
    }

    PausableClock mClock;
    SceneObject& mObject;
};

// While the game stands still the ribbon stays as the pause found it, rather than shrinking into its ball, and it goes
// on from there.
TEST_F(TrailTest, StandsStillWithItsClock) {
    Trail& trail = *mObject.Get<Trail>();
    Play(10);
    const float reach = trail.Length();
    ASSERT_NEAR(reach, 0.09f, 1e-4f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(trail.Length(), reach);
    Play(5);
    EXPECT_NEAR(trail.Length(), 0.14f, 1e-4f);
}

} // namespace
} // namespace vexa
