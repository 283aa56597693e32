/*
 * Loops a small demo: bricks are reset, the first turns into a lightning brick, and a volley is
 * fired at it until its balls have stopped. Delayed calls carry it from ReSetToBegin to ShowChange
 * to the volley, and ifBegin lets OnUpdate move balls only during the last of these. OnLightning
 * links the balls to the bricks. The next button leads on to the level preview.
 */
#include "ui/battle/preview/UIPreWPropGuide2Panel.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/PreWarDemo.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIPreWPropGuide2Panel);

namespace {

// The brick turns into a lightning brick a moment after it appears, and the volley follows a moment later. Between
// two volleys the fresh bricks wait, so the box is never left empty.
constexpr double kChangeDelay = 0.5;
constexpr double kBeginDelay = 0.5;
constexpr double kReplayDelay = 2;

} // namespace

void UIPreWPropGuide2Panel::Describe(Fields& fields) {
    fields.Part("next", mNextBtn).Part("launcher", shootPoint).Part("ballCount", BallNum).Part("ball", mBallItem);
    fields.Parts("demoBrick", mBricks).Part("Eff_zhanqian_bian", mEff);
    fields.Attribute("powerNumberAt", mPowerNumberAt).Attribute("powerNumberSize", mPowerNumberSize);
}

void UIPreWPropGuide2Panel::OnCreate() {
    AddButtonEvent(mNextBtn, &UIPreWPropGuide2Panel::OnClickNextBtn);
    // The first brick is the lightning one, so the list must not be empty. Its sprite and number
    // are looked up by name, and either may be missing; the later steps check for that.
    SceneObject* look = mBricks.front()->Object().Find("BrickSquare");
    mLightningLook = look ? look->Get<Sprite>() : nullptr;
    SceneObject* number = look ? look->Find("number") : nullptr;
    mLightningNumber = number ? number->Get<Label>() : nullptr;
    if (mLightningNumber) {
        // The number's own place and size are kept so that ShowNumberBelowBolt can put them back.
        mNumberAt = number->LocalPosition();
        mNumberSize = mLightningNumber->FontSize();
    }
}

void UIPreWPropGuide2Panel::ShowNumberBelowBolt(bool below) {
    if (!mLightningNumber)
        return;
    mLightningNumber->Object().SetLocalPosition(below ? mPowerNumberAt : mNumberAt);
    mLightningNumber->SetFontSize(below ? mPowerNumberSize : mNumberSize);
}

void UIPreWPropGuide2Panel::ShowPanel() {
    UIView::ShowPanel();
    Init();
    ReSetToBegin();
}

void UIPreWPropGuide2Panel::Init() {
    if (const auto* ball = TableManager::GetRecord<Record_Ball>(GlobalData::CurrentBall())) {
        // The launcher and the ball template both take the icon of the ball in use. This comes
        // before Fill, which is given that template.
        shootPoint->SetSpriteName(ball->Icon);
        if (Sprite* look = mBallItem->Object().Get<Sprite>())
            look->SetSpriteName(ball->Icon);
    }
    mBalls.Fill(*mBallItem);
}

void UIPreWPropGuide2Panel::ReSetToBegin() {
    ifBegin = false;
    ResetBricks();
    mBalls.Reset();
    BallNum->SetText(mBalls.Counter());
    DelayCall(kChangeDelay, &UIPreWPropGuide2Panel::ShowChange);
}

void UIPreWPropGuide2Panel::ResetBricks() {
    if (mLightningLook)
        mLightningLook->SetSpriteName("B_Square1");
    ShowNumberBelowBolt(false);
    SetActive(mEff.Get(), false);
    for (UIPreWarBrick* brick : mBricks)
        brick->ReSet();
}

void UIPreWPropGuide2Panel::ShowChange() {
    if (mLightningLook)
        mLightningLook->SetSpriteName("B_Light2");
    ShowNumberBelowBolt(true);
    if (mEff)
        UI_Extensions::Restart(*mEff);
    DelayCall(kBeginDelay, [this] { ifBegin = true; });
}

void UIPreWPropGuide2Panel::OnLightning() {
    // Leaves out the first brick, which takes its own hit inside PlayLightning; included here, it
    // would be hit twice.
    std::vector<Ref<UIPreWarBrick>> neighbours(mBricks.begin() + 1, mBricks.end());
    mBricks.front()->PlayLightning(neighbours);
}

void UIPreWPropGuide2Panel::OnUpdate() {
    if (!ifBegin)
        return;
    // The counter changes only when a ball leaves, so the label is rewritten just then.
    if (mBalls.LaunchDue(shootPoint->Object().WorldPosition(), beginDric))
        BallNum->SetText(mBalls.Counter());
    const Delegate<void()> onLightning{this, &UIPreWPropGuide2Panel::OnLightning};
    for (UIPreWarBallMove* ball : mBalls.Balls())
        ball->Move(onLightning);
    if (mBalls.AllStopped()) {
        // Cleared first so that later frames do not schedule the replay again. The bricks return
        // at once, and the next volley starts about 2 + 0.5 + 0.5 = 3 seconds later.
        ifBegin = false;
        ResetBricks();
        DelayCall(kReplayDelay, &UIPreWPropGuide2Panel::ReSetToBegin);
    }
}

void UIPreWPropGuide2Panel::OnClickNextBtn() {
    Close();
    UIManager::OpenUI<UILevelReviewPanel>(GlobalData::CurrentLevel());
    // Must follow OpenUI: the preview adds its listener for this message when it is created, and
    // then selects the lightning prop if one is owned.
    UIManager::Notify(UIEvt::UsePreWarProp);
}

} // namespace vexa
