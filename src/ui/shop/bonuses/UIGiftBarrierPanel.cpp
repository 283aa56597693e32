/*
 * Draws a random bonus, shows it and hands it over for coins or a watched video. ShowPanel picks
 * the bonus, and ShowBuff makes the picture and the `gameBuffer` object together, so that what is
 * shown is what is delivered. Both ways of paying send an AddBuff message through the game manager
 * and end in CloseUI, which reports how the box was left. They share `mTaken`, which marks the
 * bonus as spent, while `mClosed` keeps the closing to a single time.
 */
#include "ui/shop/bonuses/UIGiftBarrierPanel.h"

#include <array>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "game/GameBase.h"
#include "game/GameManager.h"
#include "game/buffs/BallBuffs.h"
#include "game/buffs/BoardBuffs.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TapArea.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"

namespace vexa {
namespace {

constexpr int kTwentyBalls = 20;

// Indexed by the enum's value, so the order must follow GiftBarrierBuff. The names are also the
// keys of the bonus rows in the table, and a new bonus without a name here would get an empty key.
constexpr std::array<std::string_view, int(GiftBarrierBuff::MaxCount)> kNames{
    "None",           "AddTwentyBalls",  "BombProp",          "CleanOneLineProp",
    "AddBallProp",    "ShieldProp",      "VerticalLaserBall", "HorizontalLaserBall",
    "CrossLaserBall", "CircleLaserBall", "Add20FlashBall"};

void SetTappable(SceneObject& object, bool on) {
    if (TapArea* area = object.Get<TapArea>())
        area->SetEnabled(on);
}

} // namespace

std::string_view NameOf(GiftBarrierBuff buff) {
    // The unsigned cast turns a negative value into a huge index, so the one test below covers
    // both ends.
    const auto index = std::size_t(buff);
    return index < kNames.size() ? kNames[index] : "";
}

VEXA_COMPONENT(UIGiftBarrierPanel);

void UIGiftBarrierPanel::Describe(Fields& fields) {
    fields.Part("coins", coinButton).Part("video", adButton).Part("close", closeButton).Part("subTitle", subTitle);
    fields.Part("description", descriptionLable).Part("price", coinLable).Part("effectRoot", buffEffectRoot);
    fields.Part("icon", buffIcon).Part("picture", buffTexture).Part("blue", effectBg_L).Part("purple", effectBg_Z);
    fields.Part("ballArt", mBallArt).Part("effectHolder", mEffectHolder);
    fields.Attribute("iconScale", mIconScale).Attribute("effectScale", mEffectScale);
    fields.Attribute("largeEffectScale", mLargeEffectScale);
}

void UIGiftBarrierPanel::OnCreate() {
    AddButtonEvent(coinButton, &UIGiftBarrierPanel::OnCoinButtonClick);
    AddButtonEvent(closeButton, &UIGiftBarrierPanel::OnCloseButtonClick);
    // Gives the video button what to run as payment. The result is empty when the bonus is spent,
    // when there is none or when no game is running.
    adButton->Grant = [this]() -> Action {
        GameBase* game = GameManager::Instance().CurrentGame();
        if (mTaken || !gameBuffer || !game)
            return {};
        // The action holds its own share of the bonus and does not capture the panel, so it still
        // pays this bonus if `gameBuffer` changes. PayVideo must therefore stay free of the
        // panel's members.
        return {game, [bonus = gameBuffer] { PayVideo(bonus); }};
    };
    adButton->Rewarded = {this, &UIGiftBarrierPanel::OnVideoRewarded};
    // While a video loads, the coins cannot take the bonus as well.
    adButton->WaitingChanged = {this, [this](bool waiting) { SetTappable(*coinButton, !waiting); }};
}

void UIGiftBarrierPanel::ShowPanel() {
    UIView::ShowPanel();
    SoundManager::Instance().Play("V6ayx02");
    // Read at each opening and then kept, so the price on the button is the one tested and
    // charged.
    consumeCoin = GameConfig::ReadConfige<int>("GiftBarrierCoin");
    coinLable->SetText(std::to_string(consumeCoin));
    ShowBuff(RandomBuff());
}

GiftBarrierBuff UIGiftBarrierPanel::RandomBuff() {
    // Starts at 1 to leave out None.
    return GiftBarrierBuff(Random::Range(1, int(GiftBarrierBuff::MaxCount)));
}

// Takes the texts from the bonus's table row, then creates the bonus and its picture in the same
// case. A new bonus needs a name, a row and a case; without a row or a case the panel closes.
void UIGiftBarrierPanel::ShowBuff(GiftBarrierBuff buff) {
    giftBarrierBuff = buff;
    mTaken = false;
    const auto* row = TableManager::GetRecord<Record_GiftBarrierPanel>(std::string(NameOf(buff)));
    if (!row) {
        Log::Error("The gift box has no row for {}", NameOf(buff));
        // With no bonus set, neither button can take anything. Close is called directly instead of
        // CloseUI, so no outcome is reported for a box that offered nothing.
        gameBuffer = nullptr;
        return Close();
    }
    subTitle->SetText(CommonTools::FormatLan(row->SubTitle));
    descriptionLable->SetText(CommonTools::FormatLan(row->Description));
    // Used by the vertical and horizontal laser balls and the flash balls. The twenty balls take
    // their number from the constant, and the other bonuses need none.
    const int balls = row->AddBallCounts;
    switch (buff) {
    case GiftBarrierBuff::AddTwentyBalls:
        gameBuffer = std::make_shared<GameBuf_AddBall>(kTwentyBalls, true);
        return UpdateBuffTexture();
    case GiftBarrierBuff::BombProp:
        gameBuffer = std::make_shared<GameBuf_UseProp>(PropId::Boom);
        return UpdateBuffIcon("btn2");
    case GiftBarrierBuff::CleanOneLineProp:
        gameBuffer = std::make_shared<GameBuf_UseProp>(PropId::SubOne);
        return UpdateBuffIcon("btn3");
    case GiftBarrierBuff::AddBallProp:
        gameBuffer = std::make_shared<GameBuf_UseProp>(PropId::Addball);
        return UpdateBuffIcon("btn4");
    case GiftBarrierBuff::ShieldProp:
        gameBuffer = std::make_shared<GameBuf_UseProp>(PropId::Shield);
        return UpdateBuffIcon("btn5");
    case GiftBarrierBuff::VerticalLaserBall:
        gameBuffer = std::make_shared<GameBuf_LaserBall>(balls, DirctionType::Vertical);
        return UpdateBuffeEffect("GameBuff/Buf_ball_Jiguang_fashe_S", true, "B_Laser_V");
    case GiftBarrierBuff::HorizontalLaserBall:
        gameBuffer = std::make_shared<GameBuf_LaserBall>(balls, DirctionType::Horizontal);
        return UpdateBuffeEffect("GameBuff/Buf_ball_Jiguang_fashe_H", true, "B_Laser_H");
    case GiftBarrierBuff::CrossLaserBall:
        gameBuffer = std::make_shared<GameBuf_ToLaser>(DirctionType::Cross);
        return UpdateBuffeEffect("GameBuff/Buf_ball_H_Jiguang_qiu", true, "B_Laser_Cross");
    case GiftBarrierBuff::CircleLaserBall:
        gameBuffer = std::make_shared<GameBuf_ToLaser>(DirctionType::Around);
        return UpdateBuffeEffect("GameBuff/Buf_ball_yuan_LuckProp", false, "B_Laser_Around");
    case GiftBarrierBuff::Add20FlashBall:
        gameBuffer = std::make_shared<GameBuf_LightBall>(balls);
        return UpdateBuffeEffect("GameNew/Ball_Light", false, "Ball_Lightning");
    default:
        gameBuffer = nullptr;
        return Close();
    }
}

// This method and the two after it each set all five display parts, on or off, so nothing from an
// earlier bonus or the template stays visible.
void UIGiftBarrierPanel::UpdateBuffTexture() {
    effectBg_Z->SetActive(true);
    effectBg_L->SetActive(false);
    buffEffectRoot->SetActive(false);
    buffIcon->SetActive(false);
    buffTexture->SetActive(true);
}

void UIGiftBarrierPanel::UpdateBuffIcon(const std::string& sprite) {
    effectBg_Z->SetActive(true);
    effectBg_L->SetActive(false);
    buffEffectRoot->SetActive(false);
    buffTexture->SetActive(false);
    buffIcon->SetActive(true);
    buffIcon->SetSpriteName(sprite);
    buffIcon->Object().SetLocalScale(mIconScale);
}

void UIGiftBarrierPanel::UpdateBuffeEffect(const std::string& path, bool blue, const std::string& ball) {
    buffIcon->SetActive(false);
    buffTexture->SetActive(false);
    buffEffectRoot->SetActive(true);
    effectBg_L->SetActive(blue);
    effectBg_Z->SetActive(!blue);
    mBallArt->SetSpriteName(ball);
    // Removes the effect of an earlier bonus, which would otherwise play on beside the new one.
    mEffectHolder->DestroyChildren();
    // These two effects have a scale of their own; the other laser effects share `mEffectScale`.
    const bool large =
        giftBarrierBuff == GiftBarrierBuff::CircleLaserBall || giftBarrierBuff == GiftBarrierBuff::Add20FlashBall;
    // If no effect can be made, the ball's picture is still shown, as it was set before.
    if (SceneObject* effect = PlayEffect(path, mEffectHolder.Get())) {
        effect->SetLocalScale(large ? mLargeEffectScale : mEffectScale);
        // The children are moved to the panel's layer as well as the root, so the whole effect is
        // on one layer.
        effect->ForEachInTree([this](SceneObject& part) { part.SetLayer(Object().GetLayer()); });
    }
}

void UIGiftBarrierPanel::OnCoinButtonClick() {
    // The tap is handled a moment late: a second one finds the bonus taken.
    if (mTaken || !gameBuffer)
        return;
    // A balance equal to the price is enough. With less, the store opens while this panel stays
    // open and the bonus untaken, so the player can still pay afterwards.
    if (GlobalData::Coins() < consumeCoin)
        return UIManager::OpenUI("UIStorePanel");
    GlobalData::ReduceCoin(consumeCoin, ConsumeWay::GiftBarrierBuff);
    // Sets `mTaken`, which is what stops a second tap from being charged.
    Deliver();
    CloseUI(PaidWithCoins);
}

// Records the time and the running count of videos for this box, then sends the bonus it was
// handed.
void UIGiftBarrierPanel::PayVideo(const std::shared_ptr<GameBuffer>& bonus) {
    Prefs::SetFloat(PlayerKey::GBPlayVideoTime, float(CommonTools::LocalNow()));
    Prefs::SetInt(PlayerKey::GBPlayVideoCounts, Prefs::GetInt(PlayerKey::GBPlayVideoCounts) + 1);
    GameManager::Instance().SujectMsg<SceneEvt::AddBuff>(BuffList{bonus});
}

// Sends no bonus itself: that is the job of the action from Grant, and calling Deliver here as
// well would give it twice.
void UIGiftBarrierPanel::OnVideoRewarded() {
    mTaken = true;
    CloseUI(PaidWithVideo);
}

void UIGiftBarrierPanel::Deliver() {
    // The flag is read and set in one step, so a second call finds it true and sends nothing.
    if (std::exchange(mTaken, true) || !gameBuffer)
        return;
    // The running game keeps it until it next aims, so a volley in flight does not lose it.
    GameManager::Instance().SujectMsg<SceneEvt::AddBuff>(BuffList{gameBuffer});
}

void UIGiftBarrierPanel::OnCloseButtonClick() {
    CloseUI(Closed);
}

void UIGiftBarrierPanel::CloseUI(int use) {
    // The first call decides the outcome: a tap on close after paying with coins neither closes
    // again nor reports the box as left unused.
    if (std::exchange(mClosed, true))
        return;
    Close();
    AnalyticsThinkingdata::Instance().TrackGiftBox(giftBarrierBuff, use);
}

} // namespace vexa
