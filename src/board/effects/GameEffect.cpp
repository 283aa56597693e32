/*
 * Runs the life of one effect: its particle emitters are collected at creation, Play starts them
 * and notes the time, and IsFinish compares the time since then with the effect's length. Both
 * read the same clock, so an effect on a paused clock does not age. The two remaining methods fit
 * lines and beams to the board once the effect has its place.
 */
#include "board/effects/GameEffect.h"

#include "platform/animation/ParticleEmitter.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Line.h"

namespace vexa {
namespace {

/// How long templates draw a beam, along its own x axis.
constexpr float kBeamLength = 1000;

// Dividing by the parent's scale cancels it out: for 720 units under a scale of 2 the local scale
// is 0.36, and 1000 * 0.36 * 2 is 720 again.
void Span(SceneObject& beam, Vec2 centre, float worldLength, float parentScale) {
    beam.SetWorldPosition(centre);
    beam.SetLocalScale({worldLength / (kBeamLength * parentScale), 1});
}

} // namespace

VEXA_COMPONENT(GameEffect);

void ParticleCollect::Describe(Fields& fields) {
    fields.Attribute("lifeTime", mLifeTime);
}

void ParticleCollect::OnCreate() {
    // Collected once, so emitters added to the tree later are not started by Play.
    const std::vector<ParticleEmitter*> emitters = Object().GetAllInTree<ParticleEmitter>();
    allPartileSystem.assign(emitters.begin(), emitters.end());
}

void GameEffect::Describe(Fields& fields) {
    ParticleCollect::Describe(fields);
    fields.Attribute("limit", maxInstCount).Attribute("interval", mShowTimeDif);
    fields.Attribute("releaseDelay", releaseDelayTime).Attribute("pooled", releaseToPool);
    fields.OptionalPart("line", mLineBeam).OptionalPart("column", mColumnBeam);
}

void GameEffect::Play() {
    for (const Ref<ParticleEmitter>& emitter : allPartileSystem)
        emitter->Play();
    mPlayBeginTime = Now();
}

bool GameEffect::IsFinish() const {
    return Now() - mPlayBeginTime >= (releaseDelayTime > 0 ? releaseDelayTime : LifeTime());
}

// The clock must be set before Play. Otherwise the start would be noted on one clock and compared
// with another.
double GameEffect::Now() const {
    const PausableClock* clock = Object().Clock();
    return clock ? clock->Now() : Time::Game();
}

void GameEffect::StartLinesAt(Vec2 source) {
    for (Line* line : Object().GetAllInTree<Line>())
        line->SetPoint(0, line->Object().WorldToLocal(source));
}

void GameEffect::SpanBeams(const Rect& board) {
    const Vec2 here = Object().WorldPosition();
    const Vec2 scale = Object().WorldScale();
    if (mLineBeam)
        Span(*mLineBeam, {board.Center().x, here.y}, board.Size().x, scale.x);
    if (mColumnBeam)
        Span(*mColumnBeam, {here.x, board.Center().y}, board.Size().y, scale.y);
}

} // namespace vexa
