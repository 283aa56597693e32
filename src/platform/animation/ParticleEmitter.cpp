/*
 * Simulates short-lived sprites and draws them as quads. Play only resets the round and sets
 * flags; the work happens in OnAfterFrame, which runs a due prewarm and then one step of the
 * clock. A step moves the living particles before it emits new ones, so a newborn is first drawn
 * at age 0. Emit decides how many are due, and Spawn gives each its random properties. Draw and
 * AddBounds both go through ForEachQuad, so they see the same geometry.
 */
#include "platform/animation/ParticleEmitter.h"

#include "platform/animation/VisualRandom.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Painter.h"

namespace vexa {

VEXA_COMPONENT(ParticleEmitter);

namespace {

// The limit for one emitter's living particles. Spawn drops what exceeds it and does not make up
// for it later.
constexpr int kMaxParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

} // namespace

float RandomRange::Pick() const {
    return VisualRandom::Get().Range(min, max);
}

bool ParseAttribute(std::string_view text, RandomRange& range) {
    Vec2 ends{};
    const bool wellFormed = ParseAttribute(text, ends);
    // Ends given the wrong way round are swapped: "5 2" becomes 2 to 5.
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    return wellFormed;
}

void ParticleEmitter::Play() {
    // The delay is run off as negative time, and Emit does nothing until it reaches 0.
    mTime = -mDelay;
    mOwed = 0;
    mEmitting = mBurstDue = true;
    // A prewarm would also age particles already in flight, so it is due only when there are none.
    mPrewarmDue = mPrewarms && mParticles.empty();
}

void ParticleEmitter::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Attribute("burst", mBurst).Attribute("rate", mRate).Attribute("duration", mDuration);
    fields.Attribute("delay", mDelay).Attribute("loop", mLoops).Attribute("prewarm", mPrewarms);
    fields.Attribute("autoplay", mAutoplay);

    fields.Choice("shape", mShape, "box disc ring").Attribute("life", mLife).Attribute("speed", mSpeed);
    fields.Attribute("direction", mDirection).Attribute("spread", mSpread).Attribute("radial", mRadial);
    fields.Attribute("gravity", mGravity).Attribute("drag", mDrag).Attribute("world", mWorldSpace);
    fields.Attribute("rotation", mRotation).Attribute("spin", mSpin).Attribute("aligned", mAligned);

    fields.Attribute("sprite", mSprites).Attribute("colors", mColors).Attribute("additive", mAdditive);
    fields.Attribute("startSize", mStartSize).Attribute("stretch", mStretch).Attribute("sizeOverLife", mSizeOverLife);
    fields.Attribute("alphaOverLife", mAlphaOverLife).Attribute("colorOverLife", mColorOverLife);
}

void ParticleEmitter::Check(Checker& checker) const {
    for (const std::string& sprite : mSprites)
        checker.Require("sprite", sprite);
    if (mBurst <= 0 && mRate <= 0)
        checker.Report("a particle emitter needs a burst or a rate");
    // Progress is age divided by life, and a loop takes the duration off its time each round, so
    // neither may be 0.
    if (mLife.min <= 0 || mDuration <= 0)
        checker.Report("life and duration must be above 0");
}

void ParticleEmitter::Draw(Painter& painter) {
    painter.SetBlend(mAdditive ? Blend::Additive : Blend::Normal);
    ForEachQuad([&](const ImageRegion& image, const std::array<Vec2, 4>& corners, const Particle& particle) {
        painter.Quad(image, corners, ColorOf(particle));
    });
}

void ParticleEmitter::AddBounds(std::vector<Rect>& worldRects) const {
    const Affine& toWorld = Object().WorldTransform();
    ForEachQuad([&](const ImageRegion&, const std::array<Vec2, 4>& corners, const Particle& particle) {
        if (ColorOf(particle).a <= 0)
            return;
        // The corners are boxed in the emitter's own space first, so when the emitter is turned
        // the world rectangle can be larger than the quad needs.
        Rect bounds{corners[0], corners[0]};
        for (const Vec2 corner : corners)
            bounds = bounds.Union({corner, corner});
        worldRects.push_back(toWorld.Bounds(bounds));
    });
}

template <class Visit>
void ParticleEmitter::ForEachQuad(const Visit& visit) const {
    // In world space the birthplace is mapped to where it now lies in the emitter's own space,
    // which cancels the emitter's movement: born at x = 5 with the emitter now at 7, neither
    // turned nor scaled, a particle is shifted by -2. Otherwise the zero transform leaves the
    // position as it is.
    const Affine toLocal = mWorldSpace ? Object().WorldTransform().Inverse() : Affine{{}, {}, {}};
    // Goes sprite by sprite, so particles with the same image are visited together. An empty
    // sprite list still gets one pass.
    for (int sprite = 0; sprite < std::max(int(mSprites.size()), 1); ++sprite) {
        const ImageRegion& image = Painter::Image(mSprites.empty() ? std::string() : mSprites[size_t(sprite)]);
        // Scaled by the image's width, so a particle's size is its width before stretching: a 64
        // by 32 image at size 32 gives a quad of 32 by 16.
        const Vec2 halfShape = mStretch * image.size / (2 * image.size.x);
        for (const Particle& particle : mParticles) {
            if (particle.sprite != sprite)
                continue;
            const Vec2 centre = particle.position + toLocal.Point(particle.birthplace);
            const Vec2 half = halfShape * particle.size * mSizeOverLife.At(particle.age / particle.life);
            const Vec2 axis = DirectionOf(particle.angle + (mAligned ? AngleOf(particle.velocity) : 0));
            const Vec2 x = axis * half.x;
            const Vec2 y = Vec2(-axis.y, axis.x) * half.y;
            visit(image, std::array<Vec2, 4>{centre - x - y, centre + x - y, centre + x + y, centre - x + y}, particle);
        }
    }
}

void ParticleEmitter::OnEnable() {
    if (mAutoplay)
        Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    // Leaves no particles behind, so the next Play can prewarm again.
    Clear();
}

/// Late in the frame, so that particles are born where the effect has been put.
void ParticleEmitter::OnAfterFrame() {
    if (std::exchange(mPrewarmDue, false))
        for (int steps = int(mLife.max / kPrewarmStep); steps > 0; --steps)
            Step(kPrewarmStep);
    Step(mClock.StepOn(Object().Clock()));
}

void ParticleEmitter::Step(float seconds) {
    Fly(seconds);
    if (mEmitting)
        Emit(seconds);
}

void ParticleEmitter::Fly(float seconds) {
    // Exponential decay makes the drag itself independent of the frame rate: two half steps keep
    // as much speed as one whole step.
    const float speedKept = std::exp(-mDrag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + mGravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Removal at the full life keeps progress below 1 for the particles that are drawn.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Emit(float seconds) {
    mTime += seconds;
    if (mTime < 0)
        return;
    if (std::exchange(mBurstDue, false))
        Spawn(mBurst);
    // The fraction is carried over: at a rate of 30, a step of 0.05 earns 1.5, so one is born now
    // and the 0.5 left makes it two in the next such step.
    mOwed += mRate * seconds;
    Spawn(int(mOwed));
    mOwed -= std::floor(mOwed);

    if (!mLoops) {
        // Without a rate, a single round is over as soon as its burst is out.
        mEmitting = mRate > 0 && mTime < mDuration;
    } else if (mTime >= mDuration) {
        // Keeps the overrun, so rounds do not drift: 1.04 in a round of 1 goes on from 0.04. The
        // new burst comes with the next call.
        mTime -= mDuration;
        mBurstDue = true;
    }
}

void ParticleEmitter::Spawn(int count) {
    RandomStream& random = VisualRandom::Get();
    for (int left = std::min(count, kMaxParticles - ParticleCount()); left > 0; --left) {
        const Vec2 point = PickPoint();
        // Radial particles fly away from the centre. For the others the spread is the full angle:
        // a direction of 90 with a spread of 60 gives 60 to 120.
        const float heading = mRadial ? AngleOf(point) : mDirection + mSpread * random.Range(-0.5f, 0.5f);
        mParticles.push_back({
            .position = LocalRect().Center() + point,
            .velocity = DirectionOf(heading) * mSpeed.Pick(),
            .birthplace = Object().WorldPosition(),
            .color = mColors.empty() ? Color{} : mColors[size_t(random.Range(0, int(mColors.size())))],
            .life = mLife.Pick(),
            .size = mStartSize.Pick(),
            .angle = mRotation.Pick(),
            .spin = mSpin.Pick(),
            .sprite = random.Range(0, int(mSprites.size())),
        });
    }
}

/// A point of the shape, from its centre.
Vec2 ParticleEmitter::PickPoint() const {
    RandomStream& random = VisualRandom::Get();
    const float u = random.Value();
    const float v = random.Value();
    if (mShape == Shape::Box)
        return Size() * (Vec2(u, v) - 0.5f);
    // The square root spreads points evenly over the area: a v of 0.25 lands at half the radius,
    // which encloses a quarter of the disc. A ring uses the rim alone.
    return Size() / 2.f * DirectionOf(360 * u) * (mShape == Shape::Ring ? 1 : std::sqrt(v));
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    const Color color = Tint() * particle.color * mColorOverLife.At(progress);
    // Clamped because keys or an ease can take the alpha curve beyond 0 to 1.
    return color.WithAlpha(Clamp01(color.a * mAlphaOverLife.At(progress)));
}

} // namespace vexa
