#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// The picture that covers the start-up. It fades out and removes itself once it is told to and has had its time.
class UILogo final : public Component {
public:
    /// Does nothing when there is no logo.
    static void HideLogo();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<SceneObject> mLogo;
    float mDelay = 0;     // the least number of seconds it stays
    float mHideDelay = 0; // seconds of the fade
    bool mCanHide = false;
    // On the real clock: the first frames of a run are slow to draw, and a window then skips some of them.
    double mShownAt = 0;
};

} // namespace vexa
