/*
 * Hands the depth of a marker widget to the effect's own widget, and reads or sets the size of a
 * particle emitter.
 */
#include "ui/core/effects/UIEffectDepth.h"

#include "platform/animation/ParticleEmitter.h"

namespace vexa {

VEXA_COMPONENT(UIEffectDepth);
VEXA_COMPONENT(ParticleSystemRect);

void UIEffectDepth::OnCreate() {
    // Looked up before the marker is added: the marker is a Widget too, and could be found in its
    // place.
    mRender = Object().Get<Widget>();
    mWidget = &Object().GetOrAdd<UIEffectWidget>();
    mWidget->SetDepth(mDepth);
}

void UIEffectDepth::OnRenderChange(int depth) {
    if (!mRender || (bChangeOnce && !bFirst))
        return;
    bFirst = false;
    mRender->SetDepth(depth);
}

void ParticleSystemRect::OnCreate() {
    if (const auto* emitter = Object().Get<ParticleEmitter>())
        mBaseShapRect = emitter->Size();
}

void ParticleSystemRect::SetRect(Vec2 size) {
    if (auto* emitter = Object().Get<ParticleEmitter>())
        emitter->SetSize(size);
}

} // namespace vexa
