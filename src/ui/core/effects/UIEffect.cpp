/*
 * Times effects and takes them off the scene. UIEffect measures its emitters when enabled and
 * passes that length to EffectRemoval, which schedules the removal; UIEffectScript relies on the
 * configured delay alone. Disabling either cancels the pending task.
 */
#include "ui/core/effects/UIEffect.h"

#include "framework/resource/GameObjectPool.h"
#include "platform/animation/ParticleEmitter.h"
#include "platform/engine/Time.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIEffect);
VEXA_COMPONENT(UIEffectScript);

void EffectRemoval::Describe(Fields& fields) {
    fields.Attribute("autoDes", mAutoDes).Attribute("desDelay", mDesDelay).Attribute("giveToPool", mGiveToPool);
}

void EffectRemoval::Schedule(Component& effect, float seconds) {
    // The longer time wins: a 2 second effect with a delay of 3 goes after 3 seconds. A looping
    // effect passes -1, so with the same delay it also goes after 3.
    if (mAutoDes)
        mTask = effect.After(std::max(seconds, mDesDelay), [this, &effect] { RemoveNow(effect.Object()); });
}

void EffectRemoval::RemoveNow(SceneObject& effect) const {
    if (mGiveToPool && mPool)
        mPool->Release(&effect);
    else
        effect.Destroy();
}

void EffectRemoval::SetPool(GameObjectPool* pool) {
    mPool = pool;
}

void UIEffect::OnEnable() {
    mPlayTimes = ParticleSystemLength();
    mRemoval.Schedule(*this, mPlayTimes);
}

void UIEffect::Play() {
    UI_Extensions::Restart(Object());
    mPlayBeginTime = Time::Real();
}

bool UIEffect::IsPlayFin() const {
    // Looping needs its own test: -1 would lose to the delay in std::max, and the effect would
    // count as finished once that delay had passed.
    return mPlayTimes != kLooping && Time::Real() - mPlayBeginTime >= std::max(mPlayTimes, mRemoval.Delay());
}

float UIEffect::ParticleSystemLength() const {
    float longest = 0;
    for (const ParticleEmitter* emitter : Object().GetAllInTree<ParticleEmitter>()) {
        if (!emitter->IsEnabled())
            continue;
        if (emitter->Loops())
            return kLooping;
        longest = std::max(longest, emitter->Length());
    }
    return longest;
}

void UIEffectScript::Show() {
    UI_Extensions::Restart(Object());
}

} // namespace vexa
