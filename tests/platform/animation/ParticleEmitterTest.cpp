/*
 * Checks how many particles an emitter shows over time, for a delayed single burst and for a
 * steady loop that starts out full.
 */
#include "platform/animation/ParticleEmitter.h"

#include "support/SceneFixture.h"

namespace vexa {
namespace {

class ParticleEmitterTest : public SceneFixture {
protected:
    static ParticleEmitter& Emitter(const std::string& attributes) {
        return *Make("<particleEmitter " + attributes + "/>").Get<ParticleEmitter>();
    }
};

TEST_F(ParticleEmitterTest, ABurstWaitsLivesItsLengthAndRestartsWhenShownAgain) {
    ParticleEmitter& emitter = Emitter(R"(burst="12" delay="0.2" life="0.3 0.5")");
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.1f);
        // At 0.1 seconds the delay of 0.2 still holds. At 0.3 the burst is 0.1 old, and since the
        // shortest life is 0.3, all 12 are alive.
        EXPECT_EQ(emitter.ParticleCount(), 0);
        RunSeconds(0.2f);
        EXPECT_EQ(emitter.ParticleCount(), 12);
        // Brings the total to 0.05 seconds past the emitter's length, when even the longest life
        // is over.
        RunSeconds(emitter.Length() - 0.25f);
        EXPECT_FALSE(emitter.IsPlaying());
        emitter.SetActive(false);
        emitter.SetActive(true);
    }
}

TEST_F(ParticleEmitterTest, APrewarmedLoopIsFullFromItsFirstFrameAndDrainsWhenStopped) {
    ParticleEmitter& emitter = Emitter(R"(rate="25" life="2" loop="true" prewarm="true")");
    RunFrames(1);
    // A rate of 25 a second and a life of 2 seconds keep 50 alive. Without the prewarm the first
    // frame would show almost none.
    EXPECT_NEAR(emitter.ParticleCount(), 50, 2);
    RunSeconds(5);
    EXPECT_NEAR(emitter.ParticleCount(), 50, 2);
    emitter.Stop();
    RunSeconds(1);
    // Stopping ends the supply but lets living particles finish: after one of their two seconds,
    // half of the 50 remain.
    EXPECT_NEAR(emitter.ParticleCount(), 25, 2);
}

} // namespace
} // namespace vexa
