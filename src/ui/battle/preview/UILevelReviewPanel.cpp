/*
 * Runs the level preview and hands its choices over to the battle. ShowPanel loads the level,
 * draws its miniature and lets the result decide which offers, props and start button are shown.
 * Videos, returned balls and lucky props are recorded in members while the preview is up, and
 * EnterGame turns them into messages once the battle panel is open. m_Playable gates the offers,
 * and isUsePreWarProp picks between two layouts, so InitBrik must come before the offer methods
 * and PreWarPanelState before ReturnAddBallIcon.
 */
#include "ui/battle/preview/UILevelReviewPanel.h"

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/LevelData.h"
#include "config/TableManager.h"
#include "data/FunctionSwitch.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "framework/Debuger.h"
#include "framework/PlayerKey.h"
#include "game/GameManager.h"
#include "game/LevelDataManager.h"
#include "platform/animation/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TapArea.h"
#include "sdk/SDKHelper.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/goldline/UIUseGoldLinePanel.h"
#include "ui/battle/guides/UIBeginerGuidePanel.h"
#include "ui/battle/guides/UIFakeHandPanel.h"
#include "ui/battle/guides/UIGoldAimGuidePanel.h"
#include "ui/battle/guides/UIGuidePanel.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/preview/LevelEntry.h"
#include "ui/battle/preview/LevelMiniature.h"
#include "ui/battle/preview/UIPreWPropDescriptionPanel.h"
#include "ui/battle/preview/UIPrewWarPropItem.h"
#include "ui/battle/trial/UITryUseBallPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/home/UIMainPanel.h"

namespace vexa {

VEXA_COMPONENT(UILevelReviewPanel);

namespace {

constexpr double kOpenDelay = 0.3;
constexpr float kOpenSeconds = 0.5f;
constexpr int kReturnExtraBalls = 10;
constexpr int kVideoExtraBalls = 5;

} // namespace

void UILevelReviewPanel::Describe(Fields& fields) {
    fields.Part("normalTitle", m_normal_title).Part("weeklyTitle", m_weekly_title).Part("weeklyName", m_weekly_label);
    fields.Part("start", m_StartButton).Part("close", m_CloseButton).Part("title", m_Title).Part("level", m_Level);
    fields.Part("cells", m_Miniature).Part("cells", m_Grid).Part("window", m_Panel).Part("topLine", m_TopLine);
    fields.Part("bottomLine", m_BottomLine).Part("windowBackdrop", m_Bg).Part("miniature", mLevelRevPanel);
    fields.Part("openEffect", mOpenEff).Part("flag", mFlag).Part("noLevel", mNoLevel);
    fields.Part("extraBallsVideo", m_AddBallRewardADBtn).Part("extraBallsTaken", AddBallIsAD);
    fields.Part("goldLineVideo", m_GoldLineRewardADBtn).Part("goldLineTaken", GoldLineIsAD);
    fields.Part("preLevelProps", mPreWar).Part("returnBalls", mAddBallIcon).Part("propsHelp", mHelp);
    fields.Parts("preLevelProp", mPrewWarProps);
    fields.Attribute("startBesideVideo", mStartBesideVideo).Attribute("aloneScale", mAlone.scale);
    fields.Attribute("aloneMiniatureDrop", mAlone.miniatureDrop).Attribute("aloneFlagMove", mAlone.flagMove);
    fields.Attribute("aloneEffectDrop", mAlone.openEffectDrop).Attribute("aloneReturnBalls", mAlone.returnBalls);
    fields.Attribute("aloneReturnBallsScale", mAlone.returnBallsScale).Attribute("unplayableAlpha", mUnplayableAlpha);
    fields.Attribute("startOnItsOwn", mStartOnItsOwn);
}

void UILevelReviewPanel::OnCreate() {
    m_UIClearAd = CreateADClear();
    // Starts hidden; OnInterstitialOnAdClosed decides later whether it appears.
    SetActive(m_UIClearAd.Get(), false);
    AddButtonEvent(m_StartButton, &UILevelReviewPanel::ClickStartButton);
    AddButtonEvent(m_CloseButton, &UILevelReviewPanel::ClickCloseButton);
    AddButtonEvent(mHelp, &UILevelReviewPanel::ClickHelpButton);
    // The cost is shared by the prop items rather than held by one of them, so it is cleared when
    // a new preview is created.
    UIPrewWarPropItem::mPreWarPropCost = 0;
    m_AddBallRewardADBtn->Rewarded = {this, &UILevelReviewPanel::OnExtraBallsWatched};
    m_GoldLineRewardADBtn->Rewarded = {this, &UILevelReviewPanel::OnGoldLineWatched};
    AddMessageListener(UIEvt::EnterFromLucky, &UILevelReviewPanel::EnterFromLuckyProp);
    AddMessageListener(UIEvt::ReturnAddBall, &UILevelReviewPanel::OnReturnAddBall);
    AddMessageListener(UIEvt::UsePreWarProp, &UILevelReviewPanel::UsePreWarLighnting);
    AddMessageListener(UIEvt::UseOfferProp, &UILevelReviewPanel::UsePreWarCrossLaser);
    AddMessageListener(SDKEvent::InterstitialOnAdClosed, &UILevelReviewPanel::OnInterstitialOnAdClosed);

    // The full window height has to be read here, before ShowPanel's SetValue(0) collapses the
    // clip. Read later, it would give the opening animation a target of zero.
    areaY = m_Panel->ClipSize().y;
    m_Miniature->SetWindowHeight(areaY);
    // These positions are the base that the layout methods add their offsets to, so they must be
    // taken before any of those methods has run.
    mTemplate = {
        .miniature = mLevelRevPanel->LocalPosition(),
        .flag = mFlag->LocalPosition(),
        .openEffect = mOpenEff->LocalPosition(),
        .startButton = m_StartButton->LocalPosition(),
        .addBallIcon = mAddBallIcon->LocalPosition(),
        .addBallIconScale = mAddBallIcon->LocalScale(),
    };
}

void UILevelReviewPanel::OnStart() {
    if (m_UIClearAd)
        SetADClearDepth(m_UIClearAd, 0);
}

void UILevelReviewPanel::ShowPanel() {
    // Without an int parameter the title, miniature and props are left as they were, while the
    // steps below still run with the last level and playability.
    if (const int* level = m_Param.As<int>()) {
        m_CurrentLevel = *level;
        ShowTitle();
        InitBrik(m_CurrentLevel);
        for (UIPrewWarPropItem* item : mPrewWarProps)
            item->SetData(m_CurrentLevel);
    }
    UIView::ShowPanel();
    // Closes the window to zero height, which is also where the opening tween starts from, since
    // the tween reads mHeight.
    SetValue(0);
    m_Grid->SetActive(false);
    ShowOpenAnim();
    // The gold line offer must be settled before the extra-ball offer, because ShowAddBallRewardAD
    // looks at whether the gold line button is active when it places the start button.
    ShowGlodLineAD();
    ShowAddBallRewardAD();
    CloseGlodLine();
    // Sets isUsePreWarProp, which ReturnAddBallIcon reads to choose the icon's place and scale.
    PreWarPanelState();
    ReturnAddBallIcon();
}

void UILevelReviewPanel::ShowTitle() {
    // Both titles are set on each call, so a preview that showed the weekly title goes back to the
    // normal one in another mode.
    m_normal_title->SetActive(true);
    m_weekly_title->SetActive(false);
    switch (GlobalData::GameMode()) {
    // The event modes take their number or name from the activity. If the activity is not there,
    // the label keeps the text it had.
    case GameMode::StarCollect:
        if (const auto* event = ActivityManager::GetActivity<Activity_StarCollect>())
            m_Level->SetText(std::to_string(event->GetLevelIndex()));
        return;
    case GameMode::ClearOneLife:
        m_Title->SetText(CommonTools::FormatLan("UI_Firstlife_Text14"));
        if (const auto* event = ActivityManager::GetActivity<Activity_ClearOneLife>())
            m_Level->SetText(event->GetLevelName());
        return;
    case GameMode::Weekly:
        m_normal_title->SetActive(false);
        m_weekly_title->SetActive(true);
        // An empty name leaves the label's text alone rather than blanking it.
        if (const std::string name = EventLevel::WeeklyName(); !name.empty())
            m_weekly_label->SetText(name);
        return;
    default:
        m_Level->SetText(std::to_string(m_CurrentLevel));
        return;
    }
}

void UILevelReviewPanel::InitBrik(int level) {
    levelData = LevelMiniature::ReadLevel(level);
    // Draw reports whether there was a level to show, and the rest of the panel follows that
    // result. The start button is dimmed and its tap area switched off, but it stays visible
    // beside the notice for a missing level.
    m_Playable = m_Miniature->Draw(levelData.get());
    mNoLevel->SetActive(!m_Playable);
    m_StartButton->GetOrAdd<TapArea>().SetEnabled(m_Playable);
    m_StartButton->Get<Widget>()->SetAlpha(m_Playable ? 1.f : mUnplayableAlpha);
}

void UILevelReviewPanel::ShowOpenAnim() {
    // The grid stays hidden through the delay and appears as the window begins to open, so no
    // cells show while the window is closed.
    DelayCall(kOpenDelay, [this] {
        m_Grid->SetActive(true);
        Tween::Value(*this, mHeight, areaY * 0.5f, kOpenSeconds, {this, &UILevelReviewPanel::SetValue});
    });
}

// Works from half the height because the window opens evenly from its middle. A value of 475 gives
// a clip 950 high, with the top line at 475 and the bottom line at -475. The backdrop's height is
// cut to a whole number.
void UILevelReviewPanel::SetValue(float halfHeight) {
    mHeight = halfHeight;
    m_Panel->SetClipSize({m_Panel->ClipSize().x, 2 * halfHeight});
    m_TopLine->SetLocalPosition({m_TopLine->LocalPosition().x, halfHeight});
    m_BottomLine->SetLocalPosition({m_BottomLine->LocalPosition().x, -halfHeight});
    m_Bg->SetSize({m_Bg->Width(), static_cast<float>(static_cast<int>(2 * halfHeight))});
}

void UILevelReviewPanel::PreWarPanelState() {
    const int from = GameConfig::PreWarPropOpenLevel();
    // Both the previewed level and the player's own level must have reached the opening level. If
    // that were 20, a player at 50 who replays level 5 would see no props, and neither would a
    // player at 10 who previews level 25.
    isUsePreWarProp = m_Playable && m_CurrentLevel >= from && GlobalData::CurrentLevel() >= from;
    mPreWar->SetActive(isUsePreWarProp);
    mLevelRevPanel->SetLocalScale(Vec2(isUsePreWarProp ? 1 : mAlone.scale));
    // Acts as a switch for the offsets: 0 keeps the template's places, 1 adds the full offsets of
    // the layout without props. Starting from mTemplate keeps repeated calls from adding up.
    const float drop = isUsePreWarProp ? 0 : 1;
    mLevelRevPanel->SetLocalPosition(mTemplate.miniature + Vec2{0, drop * mAlone.miniatureDrop});
    mFlag->SetLocalPosition(mTemplate.flag + drop * mAlone.flagMove);
    mOpenEff->SetLocalPosition(mTemplate.openEffect + Vec2{0, drop * mAlone.openEffectDrop});
}

void UILevelReviewPanel::ReturnAddBallIcon() {
    mAddBallIcon->SetLocalPosition(isUsePreWarProp ? mTemplate.addBallIcon : mAlone.returnBalls);
    mAddBallIcon->SetLocalScale(isUsePreWarProp ? mTemplate.addBallIconScale : Vec2(mAlone.returnBallsScale));
}

void UILevelReviewPanel::ShowGlodLineAD() {
    // Once the video has been watched the button stays, even if the level no longer offers it, so
    // the mark for a taken offer can still be seen with it.
    m_GoldLineRewardADBtn->SetActive(m_Playable &&
                                     (LevelEntry::OffersGoldLineVideo(m_CurrentLevel) || isWatchGoldLineAD));
    m_GoldLineRewardADBtn->Refresh();
}

void UILevelReviewPanel::ShowAddBallRewardAD() {
    const bool extraBalls = m_Playable && LevelEntry::OffersExtraBallVideo(m_CurrentLevel);
    m_AddBallRewardADBtn->SetActive(extraBalls);
    const bool goldLine = m_GoldLineRewardADBtn->Object().IsActive();
    // The extra-ball offer wins: with it the start button moves beside the video button, whatever
    // the gold line does. With the gold line alone it keeps its template place, and with neither
    // it takes the place of its own.
    m_StartButton->SetLocalPosition(extraBalls ? mStartBesideVideo : goldLine ? mTemplate.startButton : mStartOnItsOwn);
    m_AddBallRewardADBtn->Refresh();
}

void UILevelReviewPanel::CloseGlodLine() {
    LevelEntry::CloseGoldLine(m_CurrentLevel);
    // A line already paid for with a video stays for this preview.
    if (isWatchGoldLineAD)
        GlobalData::SetUseGoldLine(true);
}

void UILevelReviewPanel::OnExtraBallsWatched() {
    // Only notes the reward; the balls are given in EnterGame. Switching off the tap area keeps
    // the video from being taken a second time.
    isWatchedAddballAd = true;
    m_AddBallRewardADBtn->Object().GetOrAdd<TapArea>().SetEnabled(false);
    AddBallIsAD->SetActive(true);
}

void UILevelReviewPanel::OnGoldLineWatched() {
    isWatchGoldLineAD = true;
    // Takes effect at once, while the flag above lets CloseGlodLine turn the line on again when
    // the panel is next shown.
    GlobalData::SetUseGoldLine(true);
    m_GoldLineRewardADBtn->Object().GetOrAdd<TapArea>().SetEnabled(false);
    GoldLineIsAD->SetActive(true);
}

void UILevelReviewPanel::OnReturnAddBall() {
    isReturnAddBall = true;
    mAddBallIcon->SetActive(true);
}

void UILevelReviewPanel::EnterFromLuckyProp(const EventValues<UIEvt::EnterFromLucky>& values) {
    // Past the last level there is nothing to enter: the preview stays, saying that new levels are coming.
    if (!m_Playable)
        return;
    // Must be stored before EnterGame, which copies it on its way in.
    luckyPropData = values.Get<0>();
    EnterGame();
}

void UILevelReviewPanel::ClickStartButton() {
    // Guards the load as well as the tap: levelData may be null, and a grid with no columns cannot
    // be played.
    if (levelData && levelData->GridX() > 0)
        EnterGame();
}

void UILevelReviewPanel::OnInterstitialOnAdClosed() {
    if (!m_UIClearAd)
        return;
    if (!FunctionSwitch::AdSwitch)
        return m_UIClearAd->SetActive(false);
    if (SDKHelper::IsBuyADFree())
        return;
    // The first row's second number is the last level that counts as early. With a first row of 5
    // and 12, level 12 is early and level 13 is not. A missing or short row makes no level early,
    // leaving the golden aim check to decide.
    const GameConfig::IntGrid ranges = GameConfig::TryGoldLineLevel();
    const bool early = !ranges.empty() && ranges.front().size() >= 2 && m_CurrentLevel <= ranges.front()[1];
    if (early || SDKHelper::IsHaveGoldenAim())
        m_UIClearAd->SetActive(true);
}

void UILevelReviewPanel::ClickHelpButton() {
    UIManager::OpenUI<UIPreWPropDescriptionPanel>();
}

void UILevelReviewPanel::UsePreWarLighnting() {
    // The lightning prop is the first part in the list, so the order of the parts matters and the
    // list must not be empty. It is selected only if the player owns one.
    if (UIPrewWarPropItem* lightning = mPrewWarProps.front(); GlobalData::isHaveProp(lightning->Id()))
        lightning->Select();
}

void UILevelReviewPanel::UsePreWarCrossLaser() {
    // Takes the last prop in the list and forces it on with no check here that the player owns it.
    mPrewWarProps.back()->Force();
}

void UILevelReviewPanel::ClickCloseButton() {
    Close();
    // The home panel may still be open beneath the preview, in which case closing is enough.
    if (!UIManager::IsPanelShow<UIMainPanel>())
        UIManager::OpenUI<UIMainPanel>();
}

void UILevelReviewPanel::EnterGame() {
    // Everything below runs on after this screen has been destroyed, so it works from copies.
    const int level = m_CurrentLevel;
    const std::string videoBall = Prefs::GetString(PlayerKey::TryUseBallByRewardAD);
    // EntryBonuses later receives a pointer into this copy, so it has to live until the end of the
    // method.
    const std::optional<LuckyPropData> lucky = luckyPropData;
    // Sharing ownership keeps the level data alive for the gift brick after the panel has let go
    // of it. If no level was loaded, the lucky prop's own level is read instead.
    const std::shared_ptr<LevelData> file =
        levelData ? levelData : (lucky ? LevelMiniature::ReadLevel(lucky->mCurrentLevel) : nullptr);
    // The two grants are separate messages, so a player who earned both is sent 10 and then 5.
    const bool returnBalls = isReturnAddBall;
    const bool videoBalls = isWatchedAddballAd;
    // A prop forced on by the exclusive offer counts also where the props block is not shown.
    std::vector<LevelEntry::ChosenProp> chosen;
    for (const UIPrewWarPropItem* item : mPrewWarProps)
        if (item->UseState())
            chosen.push_back({item->Id(), item->PaysWithCoins()});

    // From here on no member may be touched, only the locals above and static calls.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(level);
    if (returnBalls)
        GameManager::Instance().SujectMsg<SceneEvt::NewUserAddBall>(kReturnExtraBalls);
    if (videoBalls)
        GameManager::Instance().SujectMsg<SceneEvt::NewUserAddBall>(kVideoExtraBalls);
    UIManager::OpenUI<UIBeginerGuidePanel>(level);
    // No star on level 1 marks a player who has yet to finish it: the gold line is turned off at
    // this point and the hand panel opens.
    if (GlobalData::GetLevelStar(1) == 0) {
        GlobalData::SetUseGoldLine(false);
        UIManager::OpenUI<UIFakeHandPanel>();
    }

    bool showTrial = false;
    // TrialBall answers twice: the returned name is the ball to play with, empty for none, and
    // showTrial tells whether to open the trial panel.
    const std::string ball = LevelEntry::TrialBall(level, videoBall, showTrial);
    if (showTrial)
        UIManager::OpenUI<UITryUseBallPanel>(ball);
    // A ball the player already has is not switched to here, and a name without a table row is
    // ignored.
    if (!ball.empty() && !GlobalData::isHasBall(ball))
        if (const auto* row = TableManager::GetRecord<Record_Ball>(ball))
            GameManager::Instance().SujectMsg<SceneEvt::ChangeUseBall>(row->ID);

    // Zero means there is no guide for this level; any other value is passed on to the panel.
    // TryGoldLine below is read the same way.
    if (const int guided = LevelEntry::GoldAimGuideLevel(level))
        UIManager::OpenUI<UIGoldAimGuidePanel>(guided);
    GlobalData::Instance().subject.Notify(DataEvt::PropChange);
    if (const int demo = LevelEntry::TryGoldLine(level))
        UIManager::OpenUI<UIUseGoldLinePanel>(demo);

    EventLevel::EnterActivityLevel();
    if (LevelEntry::TipsGoldAim(level))
        UIManager::Notify(UIEvt::TipGoldAim);

    BuffList buffs = LevelEntry::EntryBonuses(chosen, lucky ? &*lucky : nullptr);
    if (lucky)
        UIManager::Notify<UIEvt::ShowPropLabel>(*lucky);
    // The game holds what it is given until it aims again, so the gift brick never waits on the bonuses.
    if (CommonTools::FuncOpen_v6a())
        if (std::shared_ptr<GameBuffer> gift = LevelEntry::RefreshGiftBarrier(level, file.get()))
            buffs.push_back(std::move(gift));
    // Bonuses and gift travel in one list and one message; an empty list sends nothing.
    if (!buffs.empty())
        GameManager::Instance().SujectMsg<SceneEvt::AddBuff>(buffs);

    ShowGuide(level);
}

// Static because it runs after the panel may be gone. A null record means the level has no guide
// to open.
void UILevelReviewPanel::ShowGuide(int level) {
    if (const Record_Guide* guide = LevelEntry::GetGuideRecord(level))
        UIManager::OpenUI<UIGuidePanel>(*guide);
}

} // namespace vexa
