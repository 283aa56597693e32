#include "ui/battle/preview/UIPreWPropGuide2Panel.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/PreWarDemo.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIPreWPropGuide2Panel);

namespace {

/// Real time, whatever the game's speed.
constexpr double kLaunchInterval = 0.08;
constexpr double kChangeDelay = 0.5;
constexpr double kReplayDelay = 2;

} // namespace

void UIPreWPropGuide2Panel::Describe(Fields& fields) {
    fields.Part("next", mNextBtn).Part("launcher", shootPoint).Part("ballCount", BallNum).Part("ball", mBallItem);
    fields.Parts("demoBrick", mBricks).Part("Eff_zhanqian_bian", mEff);
}

void UIPreWPropGuide2Panel::OnCreate() {
    AddButtonEvent(mNextBtn, &UIPreWPropGuide2Panel::OnClickNextBtn);
    SceneObject* look = mBricks.front()->Object().Find("BrickSquare");
    mLightningLook = look ? look->Get<Sprite>() : nullptr;
}

void UIPreWPropGuide2Panel::ShowPanel() {
    UIView::ShowPanel();
    Init();
    ReSetToBegin();
}

void UIPreWPropGuide2Panel::Init() {
    if (const auto* ball = TableManager::GetRecord<Record_Ball>(GlobalData::CurrentBall())) {
        shootPoint->SetSpriteName(ball->Icon);
        if (Sprite* look = mBallItem->Object().Get<Sprite>())
            look->SetSpriteName(ball->Icon);
    }
    if (!mBalls.empty())
        return;
    mBalls.push_back(mBallItem);
    while (mBalls.size() < kBalls) {
        SceneObject& copy = mBallItem->Object().Clone(mBallItem->Object().Parent());
        copy.SetLocalPosition(mBallItem->Object().LocalPosition());
        mBalls.push_back(copy.Get<UIPreWarBallMove>());
    }
}

void UIPreWPropGuide2Panel::ReSetToBegin() {
    ifBegin = false;
    if (mLightningLook)
        mLightningLook->SetSpriteName("B_Square1");
    SetActive(mEff.Get(), false);
    for (UIPreWarBallMove* ball : mBalls)
        ball->ReSet();
    for (UIPreWarBrick* brick : mBricks)
        brick->ReSet();
    mShootNum = 0;
    BallNum->SetText(fmt::format("x{}", mBalls.size()));
    DelayCall(kChangeDelay, &UIPreWPropGuide2Panel::ShowChange);
}

void UIPreWPropGuide2Panel::ShowChange() {
    if (mLightningLook)
        mLightningLook->SetSpriteName("B_Light2");
    if (mEff)
        UI_Extensions::Restart(*mEff);
    DelayCall(kChangeDelay, [this] { ifBegin = true; });
}

void UIPreWPropGuide2Panel::OnLightning() {
    std::vector<Ref<UIPreWarBrick>> neighbours(mBricks.begin() + 1, mBricks.end());
    mBricks.front()->PlayLightning(neighbours);
}

void UIPreWPropGuide2Panel::OnUpdate() {
    if (!ifBegin)
        return;
    if (mShootNum < std::ssize(mBalls) && Time::Real() - lastShoot >= kLaunchInterval) {
        lastShoot = Time::Real();
        mBalls[mShootNum++]->Shoot(shootPoint->Object().WorldPosition(), beginDric);
        const int left = static_cast<int>(mBalls.size()) - mShootNum;
        BallNum->SetText(left > 0 ? fmt::format("x{}", left) : std::string());
    }
    const Delegate<void()> onLightning{this, &UIPreWPropGuide2Panel::OnLightning};
    for (UIPreWarBallMove* ball : mBalls)
        ball->Move(onLightning);
    if (mShootNum == std::ssize(mBalls) &&
        std::ranges::all_of(mBalls, [](const UIPreWarBallMove* ball) { return ball->IsFinish(); })) {
        ifBegin = false;
        DelayCall(kReplayDelay, &UIPreWPropGuide2Panel::ReSetToBegin);
    }
}

void UIPreWPropGuide2Panel::OnClickNextBtn() {
    SoundManager::Instance().Play("yxw05");
    Close();
    UIManager::OpenUI<UILevelReviewPanel>(GlobalData::CurrentLevel());
    UIManager::Notify(UIEvt::UsePreWarProp);
}

} // namespace vexa
