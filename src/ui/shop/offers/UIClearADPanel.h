#pragma once

#include "sdk/SDKHelper.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Panel;
struct Record_Shop;

/// A strip that offers to remove the ads, with its text running past as a marquee. A host screen makes it inside
/// itself and shows it by its own rules; while it is shown, the banner stays away.
class UIClearADPanel final : public UIViewSon {
public:
    enum class MoveState { None, Move1, Move2 };

    static constexpr int left_border = -500;
    static constexpr int speed = 200;

    void Describe(Fields& fields) override;
    /// Puts the strip just above `depth`.
    void SetPanelDepth(int depth);
    void InitTextPosition();
    MoveState State() const { return mState; }
    float Offset() const { return move_x; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ClickBuy();
    /// Moves the leading label and the one behind it, and swaps them once the leader has passed the left border.
    void Step(SceneObject& lead, SceneObject& follow, int leadWidth, MoveState next);

    Ref<Panel> mPanel;
    Ref<Panel> mTextPanel;
    Ref<Label> mText1;
    Ref<Label> mText2;
    Ref<SceneObject> m_ClearAdBg;
    Ref<SceneObject> m_Buy;
    MoveState mState = MoveState::None;
    float move_x = 0;
    int width1 = 0;
    int width2 = 0;
    BannerBlocker mBannerBlocker;
};

} // namespace vexa
