/*
 * Draws a bonus at random, floats it as an item for a limited time, and on a tap opens a pop-up
 * that offers it for a video. The item hands its offer over as the pop-up's open parameter, and
 * the pop-up dresses itself from the kind's table row and a fixed look. The video's grant carries
 * its own copy of the offer, counts it and opens the level with it. Preferences keep the last kind
 * drawn and the number of bonuses earned.
 */
#include "ui/shop/bonuses/UILuckyPropADPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

// Kinds are numbered from 1 to this, and a drawn number is cast straight to LuckyPropType.
constexpr int kKinds = 10;

// A null ball means that the icon shows instead, and a null glow that nothing plays behind it. The
// scale applies to the ball alone.
struct BonusLook {
    const char* ball;
    float scale;
    const char* glow;
};

BonusLook LookOf(LuckyPropType type) {
    constexpr const char* kPurple = "UIEffect/Eff_baoxiang_beiguang_zi";
    constexpr const char* kBlue = "UIEffect/Eff_baoxiang_beiguang_lan";
    switch (type) {
    case LuckyPropType::FirstRoundDouble:
    case LuckyPropType::AddBall10:
    case LuckyPropType::AddBall15:
    case LuckyPropType::AddBall20:
        return {nullptr, 1, kPurple};
    case LuckyPropType::Add10VLaserBalls:
        return {"GameBuff/Buf_ball_VLaser_LuckyProp", 2, kBlue};
    case LuckyPropType::Add10HLaserBalls:
        return {"GameBuff/Buf_ball_HLaser_LuckyProp", 2, kBlue};
    case LuckyPropType::Add10CLaserBalls:
        return {"GameBuff/Buf_ball_CLaser_LuckyProp", 2, kBlue};
    case LuckyPropType::Add10BoomBalls:
        return {"GameBuff/Buf_ball_boom_LuckyProp", 3, kBlue};
    case LuckyPropType::Add10CircleLaserBalls:
        return {"GameBuff/Buf_ball_yuan_LuckProp", 3, kPurple};
    case LuckyPropType::Add10LightingBall:
        return {"GameNew/Ball_Light", 3, kPurple};
    default:
        return {nullptr, 1, nullptr};
    }
}

} // namespace

// The floating item.

VEXA_COMPONENT(UILuckyPropItem);

void UILuckyPropItem::Describe(Fields& fields) {
    fields.Part("prop", mLuckyProp).Part("glow", mEff);
}

void UILuckyPropItem::OnCreate() {
    AddButtonEvent(mLuckyProp, &UILuckyPropItem::ClickProp);
    AddMessageListener(UIEvt::ShowHome, &UILuckyPropItem::OnHomePanel);
    AddMessageListener(UIEvt::ShowMap, &UILuckyPropItem::OnMapPanel);
}

void UILuckyPropItem::OnHomePanel() {
    mEff->SetActive(true);
}

void UILuckyPropItem::OnMapPanel() {
    mEff->SetActive(false);
}

LuckyPropData UILuckyPropItem::SetBuff() {
    const int last = Prefs::GetInt(PlayerKey::LuckyPropType);
    int kind = Random::Range(1, kKinds + 1);
    // Redrawing until the kind differs leaves nine to choose from: after a 4, another 4 is thrown
    // away and a 7 is kept. The loop needs at least two kinds to end.
    while (kind == last)
        kind = Random::Range(1, kKinds + 1);
    Prefs::SetInt(PlayerKey::LuckyPropType, kind);
    return {.type = LuckyPropType(kind), .mCurrentLevel = GlobalData::CurrentLevel()};
}

void UILuckyPropItem::OnUpdate() {
    mtime += Time::Delta();
    // The exchange is reached only when the time is up, so the first frame past the limit tells
    // the home page and destroys the item, and a further update does nothing.
    if (mtime <= kShownSeconds || std::exchange(mGone, true))
        return;
    UIHomePanel::OnLuckyPropGone();
    Object().Destroy();
}

void UILuckyPropItem::ClickProp() {
    UIManager::OpenUI<UILuckyPropADPanel>(mluckyPropData);
}

// The pop-up.

VEXA_COMPONENT(UILuckyPropADPanel);

void UILuckyPropADPanel::Describe(Fields& fields) {
    fields.Part("title", mTitle).Part("description", mDisc).Part("prop", mProp).Part("backGlow", mBackEff);
    fields.Part("ball", mBuffEFF).Part("close", mCloseButton).Part("video", mVideo);
}

void UILuckyPropADPanel::OnCreate() {
    AddButtonEvent(mCloseButton, &UILuckyPropADPanel::ClickCloseButton);
    // The offer is copied when the grant is made, so the action works without the pop-up. Once
    // this showing's bonus is earned, an empty action is handed back instead.
    mVideo->Grant = [this]() -> Action {
        if (mEarned)
            return {};
        return [data = luckyPropData] { EarnBonus(data); };
    };
    mVideo->Rewarded = {this, &UILuckyPropADPanel::OnVideoRewarded};
}

void UILuckyPropADPanel::ShowPanel() {
    // The home page gives the whole offer; a tool gives only its kind, for the player's next level.
    if (const auto* data = m_Param.As<LuckyPropData>())
        luckyPropData = *data;
    else if (const int* kind = m_Param.As<int>())
        luckyPropData = {.type = LuckyPropType(*kind), .mCurrentLevel = GlobalData::CurrentLevel()};
    // The flag counts for one showing, so a bonus earned in an earlier one must not block this
    // grant.
    mEarned = false;
    const auto* row = TableManager::GetRecord<Record_LuckyProp>(std::to_string(int(luckyPropData.type)));
    // Without a row there is nothing to name. The base class still shows the view first, so that
    // Close acts on a view that has been shown.
    if (!row) {
        Log::Error("The lucky prop has no row for kind {}", int(luckyPropData.type));
        UIView::ShowPanel();
        return Close();
    }
    mTitle->SetText(CommonTools::FormatLan(row->Title));
    mDisc->SetText(CommonTools::FormatLan(row->Dric));
    const BonusLook look = LookOf(luckyPropData.type);
    // Icon and ball exclude each other: AddBall10 shows the icon, while Add10VLaserBalls hides it
    // and plays its ball effect at scale 2.
    mProp->SetActive(look.ball == nullptr);
    if (!row->Icon.empty())
        mProp->SetSpriteName(row->Icon);
    // Effects left from an earlier showing would otherwise stay under the new ones.
    mBuffEFF->DestroyChildren();
    mBackEff->DestroyChildren();
    if (look.ball)
        if (SceneObject* ball = PlayEffect(look.ball, mBuffEFF.Get()))
            ball->SetLocalScale(look.scale);
    if (look.glow)
        PlayEffect(look.glow, mBackEff.Get());
    UIView::ShowPanel();
}

void UILuckyPropADPanel::EarnBonus(const LuckyPropData& data) {
    const int earned = Prefs::GetInt(PlayerKey::LuckyPropTimes);
    // A count of zero marks the first bonus, so its time must be stored before the count goes up.
    if (earned == 0)
        Prefs::SetString(PlayerKey::FirstGetLuckyProp, std::to_string(CommonTools::LocalNow()));
    Prefs::SetInt(PlayerKey::LuckyPropTimes, earned + 1);
    // The mode is set before the level's review panel opens, and the offer is announced only after
    // that.
    GlobalData::SetGameMode(GameMode::Normal);
    UIManager::OpenUI<UILevelReviewPanel>(data.mCurrentLevel);
    UIManager::Notify<UIEvt::EnterFromLucky>(data);
    AnalyticsThinkingdata::Instance().TrackLuckyBuff(data.type, Watched);
}

void UILuckyPropADPanel::ClickCloseButton() {
    Close();
    AnalyticsThinkingdata::Instance().TrackLuckyBuff(luckyPropData.type, Closed);
}

} // namespace vexa
