#pragma once

#include "platform/animation/Curve.h"
#include "platform/engine/Scheduler.h"
#include "platform/widgets/Widget.h"

#include <array>
#include <vector>

namespace vexa {

/// A number picked anew for each particle: "min max" in a template, or one number.
struct RandomRange {
    float min = 0;
    float max = 0;

    float Pick() const;
};

bool ParseAttribute(std::string_view text, RandomRange& range);

/// Throws out sprites that fly, spin and fade. It starts afresh each time it is shown. As a widget it is sorted by its
/// depth and tinted by its colour, and its size is that of the shape the particles are born in.
class ParticleEmitter final : public Widget {
public:
    ParticleEmitter() { SetTakesRoom(false); }

    /// Starts emitting from the beginning. Particles in flight live on.
    void Play();
    /// Stops emitting. Particles in flight live on.
    void Stop() { mEmitting = false; }
    void Clear() { mParticles.clear(); }

    bool IsEmitting() const { return mEmitting; }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
    bool Loops() const { return mLoops; }
    /// The seconds from `Play` until the last particle of one round has died.
    float Length() const { return mDelay + (mRate > 0 ? mDuration : 0) + mLife.max; }
    int ParticleCount() const { return int(mParticles.size()); }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Draw(Painter& painter) override;
    /// Adds the upright rectangle round each particle that shows, in world units.
    void AddBounds(std::vector<Rect>& worldRects) const;

private:
    enum class Shape { Box, Disc, Ring };

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        Vec2 birthplace{}; ///< The emitter's world position at its birth.
        Color color;
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        int sprite = 0;
    };

    /// Calls `visit(image, corners, particle)` for each particle, in the order of drawing; the corners are in the
    /// emitter's own space.
    template <class Visit>
    void ForEachQuad(const Visit& visit) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Step(float seconds);
    void Fly(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Vec2 PickPoint() const;
    Color ColorOf(const Particle& particle) const;

    // When they are born.
    int mBurst = 0;
    float mRate = 0;
    float mDuration = 1;
    float mDelay = 0;
    bool mLoops = false;
    bool mPrewarms = false;
    bool mAutoplay = true;

    // How they move.
    Shape mShape = Shape::Box;
    RandomRange mLife{1, 1};
    RandomRange mSpeed;
    float mDirection = 90;
    float mSpread = 360;
    bool mRadial = false;
    Vec2 mGravity{};
    float mDrag = 0;
    RandomRange mRotation;
    RandomRange mSpin;
    bool mAligned = false;
    bool mWorldSpace = false;

    // How they look.
    std::vector<std::string> mSprites;
    std::vector<Color> mColors;
    RandomRange mStartSize{32, 32};
    Vec2 mStretch{1, 1};
    Curve mSizeOverLife{{0, 1}};
    Curve mAlphaOverLife{{0.6f, 1}, {1, 0}};
    Keyframes<Color> mColorOverLife{{0, Color{}}};
    bool mAdditive = false;

    std::vector<Particle> mParticles;
    float mTime = 0; ///< Into the round; negative during the delay.
    ClockReader mClock;
    float mOwed = 0; ///< The fraction of a particle that the rate has earned.
    bool mEmitting = false;
    bool mBurstDue = false;
    bool mPrewarmDue = false;
};

} // namespace vexa
