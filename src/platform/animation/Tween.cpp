/*
 * Steps the running tweens once a frame, each turning elapsed time into an eased value between two
 * ends and handing it to a setter. The starters wrap what they change in such a setter and go
 * through Start, which replaces the owner's tween of the same kind. Stopping or finishing only
 * marks a tween as ended; Runner erases it after its loop, so setters and callbacks may stop
 * tweens in mid-frame.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Fade.h"
#include "platform/animation/VisualRandom.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace vexa {
namespace {

/// Keeps rounding from costing a frame when a tween lasts a whole number of them.
constexpr double kTimeTolerance = 1e-5;

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> ShakePath(int jolts, float strength, float randomness) {
    RandomStream& random = VisualRandom::Get();
    std::vector<Vec2> path(size_t(jolts) + 1, Vec2{});
    float angle = random.Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        // The strength falls evenly: with 4 jolts, points 1, 2 and 3 have 1, 0.75 and 0.5 of it,
        // while points 0 and 4 stay at rest.
        path[size_t(i)] = DirectionOf(angle) * strength * (1 - float(i - 1) / float(jolts));
        angle += 180 + random.Range(-randomness, randomness);
    }
    return path;
}

/// The clock of the object that a tween moves, or of the component that owns it.
PausableClock* ClockOf(const Trackable& owner) {
    if (const auto* object = dynamic_cast<const SceneObject*>(&owner))
        return object->Clock();
    if (const auto* component = dynamic_cast<const Component*>(&owner))
        return component->Object().Clock();
    return nullptr;
}

} // namespace

/// Owns the running tweens and steps them once a frame, oldest first.
class Tween::Runner final : public EngineService {
public:
    static Runner& Get() { return Engine::Service<Runner>(); }

    // Each tween has its own allocation, so references to it stay valid when the vector grows.
    Tween& Add() { return *mTweens.emplace_back(std::make_unique<Tween>()); }

    // Passes over ended tweens, which stay in the list until the frame's sweep and could hide
    // their successor.
    Tween* Find(const Trackable& owner, Kind kind) const {
        for (const auto& tween : mTweens)
            if (tween->mOwner == owner.GetLifeline() && tween->mKind == kind && tween->IsLive())
                return tween.get();
        return nullptr;
    }

    void OnFrameUpdate() override {
        // By index: callbacks start more tweens, which take their first step in the next frame.
        for (size_t i = 0, count = mTweens.size(); i < count; ++i) {
            Tween& tween = *mTweens[i];
            if (tween.IsLive() && !Guard([&] { tween.Advance(tween.mTime.Step()); }))
                tween.mEnded = true;
        }
        std::erase_if(mTweens, [](const auto& tween) { return !tween->IsLive(); });
    }

private:
    std::vector<std::unique_ptr<Tween>> mTweens;
};

Tween& Tween::Move(SceneObject& object, Vec2 worldPosition, float seconds) {
    return Start(object, Kind::Position, object.WorldPosition(), worldPosition, seconds,
                 [&object](Vec2 position) { object.SetWorldPosition(position); });
}

Tween& Tween::MoveLocal(SceneObject& object, Vec2 localPosition, float seconds) {
    return Start(object, Kind::Position, object.LocalPosition(), localPosition, seconds,
                 [&object](Vec2 position) { object.SetLocalPosition(position); });
}

Tween& Tween::Scale(SceneObject& object, Vec2 scale, float seconds) {
    return Start(object, Kind::Scale, object.LocalScale(), scale, seconds,
                 [&object](Vec2 step) { object.SetLocalScale(step); });
}

Tween& Tween::Rotate(SceneObject& object, float degrees, float seconds) {
    // Takes no short way round: from 350 to 10 the angle falls through 180, and a turn of 20
    // degrees needs 370.
    return Start(object, Kind::Rotation, Vec2(object.LocalAngle()), Vec2(degrees), seconds,
                 [&object](Vec2 step) { object.SetLocalAngle(step.x); });
}

Tween& Tween::Alpha(SceneObject& object, float alpha, float seconds) {
    return Start(object, Kind::Alpha, Vec2(AlphaOf(object)), Vec2(alpha), seconds,
                 [&object](Vec2 step) { SetAlphaOf(object, step.x); });
}

Tween& Tween::Value(const Trackable& owner, float from, float to, float seconds, Delegate<void(float)> set) {
    return Start(owner, Kind::Value, Vec2(from), Vec2(to), seconds, [set = std::move(set)](Vec2 step) { set(step.x); });
}

Tween& Tween::Shake(SceneObject& object, float seconds, float strength, float joltsPerSecond, float randomness) {
    Stop(object, Kind::Shake); // Back to rest first, or overlapping shakes would walk the object away.
    // A single jolt would be a path of two rest points, without motion. Half a second at 10 a
    // second makes 5.
    const int jolts = std::max(2, int(seconds * joltsPerSecond));
    // Start stops an earlier shake too, but only after the rest position has been read here.
    const auto place = [&object, rest = object.LocalPosition(),
                        path = ShakePath(jolts, strength, randomness)](Vec2 step) {
        // The whole part of the step picks the stretch and the remainder blends along it: 2.25
        // lies between points 2 and 3. With 5 jolts the last step is 5, which the clamp puts at
        // the end of stretch 4, so that from + 1 stays inside the path.
        const size_t from = size_t(std::clamp(step.x, 0.f, float(path.size() - 2)));
        const float blend = ApplyEase(Ease::Out, step.x - float(from));
        object.SetLocalPosition(rest + Lerp(path[from], path[from + 1], blend));
    };
    return Start(object, Kind::Shake, Vec2(0), Vec2(float(jolts)), seconds, place);
}

void Tween::Stop(const Trackable& owner, Kind kind) {
    if (Tween* tween = Runner::Get().Find(owner, kind))
        tween->Cancel();
}

void Tween::StopAll(const Trackable& owner) {
    // Relies on Shake being the last kind; one added after it would be left running.
    for (int kind = 0; kind <= int(Kind::Shake); ++kind)
        Stop(owner, Kind(kind));
}

bool Tween::IsRunning(const Trackable& owner, Kind kind) {
    return Runner::Get().Find(owner, kind) != nullptr;
}

Tween& Tween::Ease(Curve curve) {
    mCurve = std::move(curve);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // The wait is time below zero, and what a frame overshoots counts towards the tween: from
    // -0.2, a step of 0.3 starts it at 0.1.
    mElapsed = -seconds;
    return *this;
}

Tween& Tween::Loop() {
    mRepeat = Repeat::Loop;
    return *this;
}

Tween& Tween::PingPong() {
    mRepeat = Repeat::PingPong;
    return *this;
}

Tween& Tween::Snap() {
    mSnaps = true;
    return *this;
}

Tween& Tween::OnFinished(Action callback) {
    mOnFinished = std::move(callback);
    return *this;
}

Tween& Tween::Start(const Trackable& owner, Kind kind, Vec2 from, Vec2 to, float seconds, Setter set) {
    Stop(owner, kind);
    Tween& tween = Runner::Get().Add();
    tween.mOwner = owner.GetLifeline();
    tween.mTime = ClockReader(ClockOf(owner));
    tween.mKind = kind;
    tween.mFrom = from;
    tween.mTo = to;
    tween.mSeconds = seconds;
    tween.mSet = std::move(set);
    // With no time to run, the target is set at once. The callback still waits for Advance, as the
    // caller can only set it after this returns.
    if (seconds <= 0)
        tween.Apply(1);
    return tween;
}

void Tween::Advance(float seconds) {
    mElapsed += seconds;
    if (mElapsed < 0)
        return;
    // Repeating tweens return from here and so never reach the callback. One of no length has no
    // laps and ends like a single one.
    if (mSeconds > 0 && mRepeat != Repeat::Once) {
        const double laps = mElapsed / mSeconds;
        // After 1.25 laps Loop gives 0.25, and PingPong gives 1 - |1.25 - 1| = 0.75, on its way
        // back.
        Apply(float(mRepeat == Repeat::Loop ? std::fmod(laps, 1) : 1 - std::abs(std::fmod(laps, 2) - 1)));
        return;
    }
    if (mElapsed < mSeconds - kTimeTolerance) {
        Apply(float(mElapsed / mSeconds));
        return;
    }
    if (mSeconds > 0)
        Apply(1);
    if (!IsLive()) // The step itself stopped it.
        return;
    // Marked first, so that a callback that starts the same kind again does not find and cancel
    // this tween.
    mEnded = true;
    mOnFinished();
}

void Tween::Apply(float progress) const {
    const float blend = mCurve.At(progress);
    const Vec2 value = blend == 1 ? mTo : Lerp(mFrom, mTo, blend);
    mSet(mSnaps ? glm::round(value) : value);
}

void Tween::Cancel() {
    mEnded = true;
    // The target of a shake is the last point of its path, which is the rest position. Other kinds
    // stay where they are.
    if (mKind == Kind::Shake)
        mSet(mTo);
}

} // namespace vexa
