/*
 * Starts a ball game and runs the screen around it until a result is handed on. ShowPanel takes
 * the level from the opening parameter; StartGame readies the child views, starts the game and
 * then fills in what depends on the loaded level. During play, messages switch the controls
 * between aiming and shooting. A campaign win takes two steps: OnBoardCleared books it at the last
 * brick, and OnWon opens the result screen later, with mBeforeWin carrying the state from before
 * the booking across. A loss only opens the continue offer.
 */
#include "ui/battle/hud/UIBattlePanel.h"

#include <algorithm>

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKHelper.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/AimSlider.h"
#include "ui/battle/hud/BattleNotices.h"
#include "ui/battle/hud/BattlePickUps.h"
#include "ui/battle/hud/BattlePropBar.h"
#include "ui/battle/hud/BattleScore.h"
#include "ui/battle/hud/BattleTurnTable.h"
#include "ui/battle/menus/UIPausePanel.h"
#include "ui/battle/menus/UIPlayResultPanel.h"
#include "ui/battle/menus/UISubductionPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIBattlePanel);

namespace {

constexpr double kGoldAimTipSeconds = 3;
constexpr int kContinueVideosPerGame = 1;

/// A trial lasts for one game, so reading it ends it.
std::string TakeTrial(const char* key) {
    std::string id = Prefs::GetString(key);
    if (!id.empty())
        Prefs::SetString(key, "");
    return id;
}

// A trial is used up even if the player already owns the item or the table has no such record; it
// then simply has no effect. The choice is sent as a message to the game, so this runs after
// PlayGame has succeeded.
void ApplyTrials() {
    if (const std::string id = TakeTrial(PlayerKey::TryUseBallByRewardAD); !id.empty() && !GlobalData::isHasBall(id))
        if (const auto* ball = TableManager::GetRecord<Record_Ball>(id))
            GameManager::Instance().SujectMsg<SceneEvt::ChangeUseBall>(ball->ID);

    if (const std::string id = TakeTrial(PlayerKey::TryBrickBrokenEffect);
        !id.empty() && !GlobalData::HasBrokenEffect(id))
        if (const auto* effect = TableManager::GetRecord<Record_BrokenEffect>(id))
            GameManager::Instance().SujectMsg<SceneEvt::ChangeBrokenEffect>(effect->AssetPath);
}

} // namespace

UIBattlePanel* UIBattlePanel::Instance() {
    return UIManager::GetPanelScript<UIBattlePanel>();
}

void UIBattlePanel::Describe(Fields& fields) {
    fields.Part("scores", m_Scores).Part("pickUps", m_PickUps).Part("notices", m_Notices).Part("wheel", m_TurnTable);
    fields.Part("topBackdrop", m_top_bg).Part("bottomBackdrop", m_bottom_bg).Part("christmas", mChristmasBattleBg);
    fields.Part("PropsUI", mProps_UI).Part("PropsUI", m_PropBar).Part("rocker", mRocker_btn).Part("recall", m_Drop);
    fields.Part("RockerUI", mRocker_UI).Part("Slide", m_AimSlider).Part("backToProps", mReturn_Props_btn);
    fields.Part("pause", m_PauseButton).Part("goldAim", mAim);
}

void UIBattlePanel::OnCreate() {
    // The level is read at the tap, not when the button is wired, because StartGame sets it later.
    AddButtonEvent(m_PauseButton, [this] { UIManager::OpenUI<UIPausePanel>(m_currentLevel); });
    AddButtonEvent(m_Drop, [] { GameManager::Instance().SujectMsg(SceneEvt::CoverBullet); });
    AddButtonEvent(&mAim->Object(), &UIBattlePanel::ClickGoldAim);
    AddButtonEvent(mRocker_btn, &UIBattlePanel::OpenRocker);
    AddButtonEvent(mReturn_Props_btn, &UIBattlePanel::CloseRocker);
    m_AimSlider->Fired.Add({this, &UIBattlePanel::ShowShooting});
    m_PropBar->RolledBack.Add({m_Scores.Get(), &BattleScore::Refresh});

    // CleanAll comes with the last brick and ClearAll after the celebration, so the first books
    // the win and the second shows it.
    AddMessageListener(SceneEvt::CleanAll, &UIBattlePanel::OnBoardCleared);
    AddMessageListener(UIEvt::ClearAll, &UIBattlePanel::OnWon);
    AddMessageListener(UIEvt::GameOver, &UIBattlePanel::OnLost);
    AddMessageListener(UIEvt::ShowProp, &UIBattlePanel::ShowAiming);
    AddMessageListener(UIEvt::ShowRecycle, &UIBattlePanel::ShowShooting);
    AddMessageListener(UIEvt::SliderGuide, [this] { m_AimSlider->Cancel(); });
    AddMessageListener(UIEvt::HideSliderGuide, &UIBattlePanel::OpenRocker);
    AddMessageListener(UIEvt::TipGoldAim, &UIBattlePanel::TipGoldAim);
    AddMessageListener(DataEvt::PropChange, &UIBattlePanel::RefreshGoldAim);
    DressForSeason();
}

void UIBattlePanel::OnStart() {
    GlobalData::SetGameInfo(GameSceneState::BattleScene, m_Param.Or(0));
}

void UIBattlePanel::OnUpdate() {
    // Adds up frame times as a fraction; MakeResultData cuts the sum to whole seconds, so 61.9 is
    // reported as 61.
    m_use_time += Time::Delta();
}

void UIBattlePanel::DressForSeason() {
    const bool christmas = TimeManager::Instance().IsChristmas();
    mChristmasBattleBg->SetActive(christmas);
    if (!christmas)
        return;
    m_top_bg->SetTexture("UI/UITexture/Battle_SD_bg_top");
    m_bottom_bg->SetTexture("UI/UITexture/Battle_SD_bg_bottom");
}

// The game is started before the base class shows the panel. If the parameter holds no int, no
// game is started.
void UIBattlePanel::ShowPanel() {
    if (const int* level = m_Param.As<int>())
        StartGame(*level);
    UIView::ShowPanel();
}

void UIBattlePanel::StartGame(int level) {
    m_currentLevel = level;
    // A snapshot left from an earlier win would make BookWin skip this game.
    mBeforeWin.reset();
    m_PropBar->Begin(level);
    m_Notices->Begin(level);
    m_TurnTable->Begin(level);
    m_PickUps->Begin();
    RefreshGoldAim();
    Prefs::SetInt(PlayerKey::SubThrTimes, kContinueVideosPerGame);

    const bool classic = GlobalData::GameMode() == GameMode::Classics;
    if (classic)
        m_Scores->BeginClassic();
    // The classic mode is started as level 1, whatever number the screen was opened with.
    if (!GameManager::Instance().PlayGame(classic ? GameType::Classics : GameType::Normal, classic ? 1 : level)) {
        // Leaving closes this screen, which is still opening.
        DelayCall(0, [] { GameFlow::LeaveUnplayable(); });
        return;
    }
    // Has to follow PlayGame, since it reads the brick total and the goal from the loaded level.
    if (!classic)
        m_Scores->BeginLevel(level);
    m_Notices->FitBoard();
    SoundManager::Instance().Play("yxn12");
    ApplyTrials();
}

// The rocker and the prop bar take turns: exactly one of them is active after this call.
void UIBattlePanel::ShowRocker(bool shown) {
    mRocker_UI->SetActive(shown);
    mProps_UI->SetActive(!shown);
}

void UIBattlePanel::OpenRocker() {
    // Centred before it is shown, so the slider does not appear at the last aim.
    m_AimSlider->Centre();
    ShowRocker(true);
    UIManager::Notify(UIEvt::GuidePropHide);
}

void UIBattlePanel::CloseRocker() {
    ShowRocker(false);
    UIManager::Notify(UIEvt::GuidePropShow);
}

// Leaves the rocker panel alone, because ShowShooting has already put the props back in its place.
void UIBattlePanel::ShowAiming() {
    m_PropBar->SetShooting(false);
    m_Drop->SetActive(false);
    mRocker_btn->SetActive(true);
}

// Reached both from the slider's own shot and from the ShowRecycle message. Every step sets a
// fixed state rather than toggling one, so running it twice for one volley does no harm.
void UIBattlePanel::ShowShooting() {
    ShowRocker(false);
    m_PropBar->SetShooting(true);
    m_Drop->SetActive(true);
    mRocker_btn->SetActive(false);
}

void UIBattlePanel::RefreshGoldAim() {
    mAim->SetSpriteName(GlobalData::UseGoldLine() ? "Btn_Glod_n" : "Btn_Glod_p");
}

// Without the golden aim the tap leads to the store and the setting stays as it was.
void UIBattlePanel::ClickGoldAim() {
    if (!SDKHelper::IsHaveGoldenAim())
        return GameFlow::OpenStore();
    GlobalData::SetUseGoldLine(!GlobalData::UseGoldLine());
    RefreshGoldAim();
}

void UIBattlePanel::TipGoldAim() {
    if (SceneObject* tip = PlayEffect("GameEffect/Eff_Anniu_miaozhun", &mAim->Object()))
        tip->DestroyAfter(kGoldAimTipSeconds);
}

void UIBattlePanel::OnBoardCleared() {
    // The level is won from its last brick on; the card follows the celebration. Until then nothing here may pause,
    // roll back or leave the game, and the bar no longer offers what is meant for a volley.
    if (GlobalData::GameMode() == GameMode::Classics)
        return;
    GlobalData::SettleContinue();
    BookWin();
    TakeNoInput();
    for (SceneObject* control :
         {m_PauseButton.Get(), &mAim->Object(), mRocker_UI.Get(), mProps_UI.Get(), m_Drop.Get(), mRocker_btn.Get()})
        control->SetActive(false);
}

void UIBattlePanel::BookWin() {
    // A kill during the celebration keeps the win; the result at its end may add stars to it.
    if (GlobalData::GameMode() != GameMode::Normal || mBeforeWin)
        return;
    // The snapshot has to be taken before UpdateLevel. Say the player has reached level 12 and
    // wins it: now 12 < 12 is false and the level counts as new. Once the booking has raised the
    // level reached to 13, 12 < 13 would report it as passed before.
    mBeforeWin = MakeResultData();
    // A win is worth at least one star, even with a score below the first threshold.
    GlobalData::UpdateLevel(m_currentLevel, std::max(1, m_Scores->StarsFor(mBeforeWin->score)), mBeforeWin->score);
}

void UIBattlePanel::OnWon() {
    // Score, coins and bricks are read again here, so whatever the celebration added is counted.
    // Only the level reached and the passed flag come from the snapshot, which is empty outside
    // the campaign.
    ResultData result = MakeResultData();
    result.bSuc = true;
    result.star = std::max(1, m_Scores->StarsFor(result.score));
    result.gem_count = RunningStatistics().Gems();
    if (GlobalData::GameMode() == GameMode::Normal) {
        if (mBeforeWin) {
            result.maxLevel = mBeforeWin->maxLevel;
            result.passed = mBeforeWin->passed;
        }
        // Books the level a second time, now with the final score and stars.
        GlobalData::UpdateLevel(m_currentLevel, result.star, result.score);
    }
    GlobalData::SettleContinue();
    UIManager::OpenUI<UIPlayResultPanel>(result);
}

void UIBattlePanel::OnLost() {
    // Nothing is booked here; the result travels with the offer, without the success mark.
    UIManager::OpenUI<UISubductionPanel>(MakeResultData());
}

ResultData UIBattlePanel::GetHalfWayResultData() const {
    ResultData result = MakeResultData();
    result.halfWayQuit = true;
    return result;
}

std::string UIBattlePanel::ProgressText() const {
    return m_Scores->ProgressText();
}

// The common base of the won, lost and abandoned results; callers add only what differs. It reads
// live state, so the moment of the call matters. The use counts are also folded into one flag: 0,
// 0, 2, 0, 0, 0 gives use_item 1, and all zeros give 0.
ResultData UIBattlePanel::MakeResultData() const {
    const GameStatistics statistics = RunningStatistics();
    const std::vector<int>& uses = m_PropBar->Uses();
    return {.maxLevel = GlobalData::CurrentLevel(),
            .currentLevel = m_currentLevel,
            .score = statistics.Score(),
            .coin_count = m_PickUps->Coins(),
            .passed = WasPassedBefore(),
            .level_time = static_cast<int>(m_use_time),
            .EnterType = AnalyticsThinkingdata::Instance().Replay() ? 0 : 1,
            .shoot_brick_count = statistics.Bricks(),
            .use_item = std::ranges::any_of(uses, [](int count) { return count > 0; }) ? 1 : 0,
            .ball_id = TypeExtend::ToInt(GlobalData::CurrentBall()),
            .use_item_list = uses};
}

// Star collection asks its own node. In the campaign a level below the one reached counts as
// passed, so with level 12 reached, 11 is passed and 12 is not. Other modes report false.
bool UIBattlePanel::WasPassedBefore() const {
    if (GlobalData::GameMode() == GameMode::StarCollect)
        return EventLevel::WasStarCollectNodePassed();
    return GlobalData::GameMode() == GameMode::Normal && m_currentLevel < GlobalData::CurrentLevel();
}

} // namespace vexa
