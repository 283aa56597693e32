/*
 * Fades the start-up logo out and destroys its object once HideLogo has been called and the
 * minimum time has passed, whichever comes later.
 */
#include "ui/core/UILogo.h"

#include "platform/animation/Tween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace vexa {

VEXA_COMPONENT(UILogo);

void UILogo::HideLogo() {
    if (UILogo* logo = Scene::Current().Top().GetInTree<UILogo>())
        logo->mCanHide = true;
}

void UILogo::Describe(Fields& fields) {
    fields.Part("logo", mLogo).Attribute("delay", mDelay).Attribute("hideDelay", mHideDelay);
}

void UILogo::OnCreate() {
    mShownAt = Time::Real();
}

void UILogo::OnUpdate() {
    if (!mCanHide || Time::Real() - mShownAt < mDelay)
        return;
    // OnUpdate keeps running during the fade; clearing the flag starts the tween only once.
    mCanHide = false;
    Tween::Alpha(*mLogo, 0, mHideDelay).OnFinished({&Object(), &SceneObject::Destroy});
}

} // namespace vexa
