/*
 * Moves an object along a quadratic curve, frame by frame, and calls back on arrival. Play copies
 * the public end points into private ones and derives the control point, so changing mStart or
 * mEnd during a flight has no effect until the next one. OnUpdate then turns the time flown into
 * progress from 0 to 1, and UpdatePostion places and turns the object.
 */
#include "board/effects/Bezier.h"

#include "board/effects/GameEffect.h"
#include "platform/animation/VisualRandom.h"

namespace vexa {

VEXA_COMPONENT(Bezier);

void Bezier::Launch(const GameEffect* effect, Vec2 target) {
    if (!effect)
        return;
    // A reused object keeps its Bezier, so the bow may already be flipped from an earlier launch;
    // the line below flips it relative to that.
    Bezier& flight = effect->Object().GetOrAdd<Bezier>();
    flight.mStart = effect->Object().WorldPosition();
    flight.mEnd = target;
    if (VisualRandom::Get().Range(0, 2) == 0)
        flight.mOffset.y = -flight.mOffset.y;
    flight.Play();
}

void Bezier::Describe(Fields& fields) {
    fields.Attribute("start", mStart).Attribute("end", mEnd).Attribute("bow", mOffset);
    fields.Attribute("flightTime", mTime).Attribute("progress", mCurve);
    fields.Attribute("autoFly", bAutoPlay).Attribute("inWorld", bWorld).Attribute("turns", bRotate);
}

void Bezier::OnCreate() {
    if (bAutoPlay)
        Play();
}

void Bezier::Play() {
    if (std::exchange(ifPlay, true))
        return;
    mFrom = mStart;
    mTo = mEnd;
    mControl = GetThirdPoint(mStart, mEnd, mOffset);
    PlayTime = 0;
}

void Bezier::Upend() {
    if (ifPlay)
        return;
    // The control point must be derived before the swap. From swapped ends it would lie on the
    // other side of the chord.
    Play();
    std::swap(mFrom, mTo);
}

void Bezier::OnUpdate() {
    if (!ifPlay)
        return;
    PlayTime += mClock.StepOn(Object().Clock());
    const bool arrived = mCurve ? mCurve->At(PlayTime) > 1 : PlayTime > mTime;
    UpdatePostion(arrived ? 1 : mCurve ? mCurve->At(PlayTime) : PlayTime / mTime);
    if (!arrived)
        return;
    // Cleared before the callback, so that the callback can start the next flight with Play or
    // Upend.
    ifPlay = false;
    OnPlayFin();
}

void Bezier::UpdatePostion(float t) {
    const Vec2 point = GetPoint_2(mFrom, mControl, mTo, t);
    if (bWorld)
        Object().SetWorldPosition(point);
    else
        Object().SetLocalPosition(point);
    if (bRotate)
        Object().SetWorldAngle(GetTangentAngle(mFrom, mControl, mTo, t));
}

// From (0, 0) to (10, 0) with an offset of (0.5, 2), the point is (5, -2). The x part is a share
// of the chord, the y part a distance.
Vec2 Bezier::GetThirdPoint(Vec2 start, Vec2 end, Vec2 offect) {
    const Vec2 chord = end - start;
    return start + chord * offect.x + Normalized({chord.y, -chord.x}) * offect.y;
}

float Bezier::GetTangentAngle(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return AngleBetween(0, AngleOf(GetPoint_1(p1, p2, t) - GetPoint_1(p0, p1, t)));
}

// Blends two blends: (0, 0), (5, -2) and (10, 0) at 0.5 give (2.5, -1) and (7.5, -1), then (5,
// -1). The curve thus reaches half as far out as its control point.
Vec2 Bezier::GetPoint_2(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    return GetPoint_1(GetPoint_1(p0, p1, t), GetPoint_1(p1, p2, t), t);
}

Vec2 Bezier::GetPoint_3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    return GetPoint_1(GetPoint_2(p0, p1, p2, t), GetPoint_2(p1, p2, p3, t), t);
}

} // namespace vexa
