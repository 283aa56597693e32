#pragma once

#include "ui/core/UIView.h"

namespace vexa {

/// A new player's first lesson: a drawn hand drags the aim line about until the player presses the screen. The screen
/// then stays open and empty until the level's screens close.
class UIFakeHandPanel final : public UIView {
public:
    /// Where the hand points, as a screen point; zero while no hand is shown.
    static Vec2 OnFakeHandPos();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ClickBg(SceneObject&, bool down);
    void ClickCloseButton();

    /// The point that the hand's animation carries about, found by name when the screen is made.
    static Ref<SceneObject> m_hand;

    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_FakeHand;
    Ref<SceneObject> m_Bg;
    Ref<SceneObject> m_TopBg;
    Ref<SceneObject> m_BottomBg;
    /// The hand leads the aim line until the first press.
    bool mLeading = true;
};

} // namespace vexa
