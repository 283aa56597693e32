/*
 * Runs the screen around a merge game: it starts the game through GameManager, sends it prop and
 * guide clicks as SceneEvt messages, and shows the score, coins and hammer hint that come back as
 * UIEvt messages. The freeze is counted here, in mPauseTime, on the game's own clock:
 * ClickPauseProp starts it, TimeCountDown runs it down and Thaw ends it. ShowPanel has to start
 * the game before it schedules that countdown or sends the start bonuses. A result, at game over
 * or half way, is filled in by SetResultData.
 */
#include "ui/battle/merge/UICombinePanel.h"

#include "board/effects/EffectPaths.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/DailyTaskManager.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "game/merge/CombineParam.h"
#include "game/merge/Game_Combine.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/menus/UIPausePanel.h"
#include "ui/battle/menus/UISubductionPanel.h"
#include "ui/battle/merge/PropIconItem.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UICombinePanel);

namespace {

constexpr float kCoinFlightSeconds = 0.5f;
// Has to cover the melting clip: DestoryIceEff removes the frost after this time without asking
// whether the clip has ended.
constexpr double kThawSeconds = 0.6;
constexpr int kSecondsPerMinute = 60;

/// The board would go on sinking behind the store, so the game is paused first.
bool CanPayOrPauseForStore(const std::string& propId, bool owned) {
    // Nothing is deducted here. Coins equal to the price are enough: at a price of 100, 100 coins
    // pass and 99 lead to the store.
    if (owned || GlobalData::Coins() >= CommonTools::PropCost(propId))
        return true;
    UIManager::OpenUI<UIPausePanel>();
    GameFlow::OpenStore();
    return false;
}

} // namespace

void UICombinePanel::Describe(Fields& fields) {
    fields.Part("best", mBestScore).Part("score", mCurScore).Part("coins", mCurCoin).Part("coinTarget", mCoinTrans);
    fields.Part("pause", mPauseButton).Part("guide", mGuideObj).Part("freeze", mPropOne).Part("freezeTime", mIceTime);
    fields.Part("hammer", mPropTwo).Part("hammerHint", mHammerInfo).Part("hammerClose", mHammerClose);
}

void UICombinePanel::OnCreate() {
    mPropOne->mClickCallBack = {this, &UICombinePanel::ClickPauseProp};
    mPropTwo->mClickCallBack = {this, &UICombinePanel::ClickHammerProp};
    AddButtonEvent(mPauseButton, &UICombinePanel::ClickPauseButton);
    AddButtonEvent(mHammerClose, &UICombinePanel::ClickHammerClose);
    AddButtonEvent(mGuideObj, &UICombinePanel::ClickGuide);

    AddMessageListener(UIEvt::GameOver, &UICombinePanel::OnGameOver);
    AddMessageListener(UIEvt::CombineScore, &UICombinePanel::OnScoreChange);
    AddMessageListener(UIEvt::CombineCoin, &UICombinePanel::OnCoinChange);
    AddMessageListener(UIEvt::HammerInfo, &UICombinePanel::OnHammerInfo);
    AddMessageListener(UIEvt::HammerFin, &UICombinePanel::OnHammerFin);
    DailyTaskManager::Instance().EnterMergeMode();
}

void UICombinePanel::OnUpdate() {
    m_use_time += Time::Delta();
}

void UICombinePanel::ShowPanel() {
    UIView::ShowPanel();
    SoundManager::Instance().Play("V5.1yx03");
    const int best = GlobalData::GetCombineScore();
    mBestScore->SetText(CommonTools::FormatLan("UI_Merge_Best", best));
    // The guide shows as long as no best score of 1 or more is stored.
    mGuideObj->SetActive(best < 1);

    GlobalData::SetGameMode(GameMode::Combine);
    GameManager& manager = GameManager::Instance();
    manager.PlayGame(GameType::Combine, 1);
    // A freeze lasts seconds of play: it waits out a pause with the game, and ends with it.
    Scheduler::Cancel(mFreezeCountDown);
    // Has to follow PlayGame, as the task hangs on the clock of the game just started. Two tasks
    // running side by side would each take a second off the freeze, hence the cancelling before
    // it.
    if (GameBase* game = manager.CurrentGame())
        mFreezeCountDown = Scheduler::Every(game->Clock(), 1, 1, {this, &UICombinePanel::TimeCountDown});
    Prefs::SetInt(PlayerKey::SubThrUseOnce, 1);

    const auto items = m_Param.Or(CombineParam{});
    if (items.initNum > 0)
        manager.SujectMsg<SceneEvt::CreatPiece>(items.initNum);
    if (items.canLookNext)
        manager.SujectMsg(SceneEvt::LookNext);
}

void UICombinePanel::ClickGuide() {
    mGuideObj->SetActive(false); // First: the game does not shoot through a control.
    GameManager::Instance().SujectMsg<SceneEvt::CombineGuide>(Input::PointerPosition().x);
}

void UICombinePanel::ClickPauseProp(const std::string& propId, bool owned) {
    // While seconds are left a click is ignored before the price is looked at, so it cannot lead
    // to the store either. At 0, the last second before the thaw, a click is accepted and starts
    // the count afresh; the frost still on screen is then kept.
    if (mPauseTime > 0 || !CanPayOrPauseForStore(propId, owned))
        return;
    GameManager::Instance().SujectMsg<SceneEvt::UsePause>(true);
    // The cast drops the fraction, so 7.9 gives 7, and a negative setting becomes 0, because a
    // value below zero would mean that no freeze runs.
    mPauseTime = std::max(0, static_cast<int>(GameConfig::ReadConfige<float>("ComPauseTime")));
    ++use_pause_count;
    // The game has already been told to freeze. With 0 seconds the next tick of TimeCountDown
    // thaws it again, so the label and the frost are not brought up here.
    if (mPauseTime == 0)
        return;
    ShowFreezeTime();
    if (!mIceEff)
        mIceEff = PlayEffect("GameEffect/Combine/Eff_HB_Bingshuang", &Object());
}

void UICombinePanel::TimeCountDown() {
    if (mPauseTime < 0)
        return;
    // The label is written before the count drops. From 3, the ticks show 00:03, 00:02, 00:01 and
    // 00:00, and the fourth one takes the count to -1 and thaws in the same call.
    ShowFreezeTime();
    if (--mPauseTime < 0)
        Thaw();
}

void UICombinePanel::ShowFreezeTime() {
    mIceTime->SetActive(true);
    // 75 seconds read 01:15.
    mIceTime->SetText(fmt::format("{:02}:{:02}", mPauseTime / kSecondsPerMinute, mPauseTime % kSecondsPerMinute));
}

void UICombinePanel::Thaw() {
    mIceTime->SetActive(false);
    GameManager::Instance().SujectMsg<SceneEvt::UsePause>(false);
    // Let go of it now, so that a freeze begun while it melts gets frost of its own.
    if (SceneObject* frost = std::exchange(mIceEff, nullptr))
        DestoryIceEff(*frost);
}

void UICombinePanel::DestoryIceEff(SceneObject& frost) {
    if (auto* clips = frost.GetInTree<ClipPlayer>()) {
        clips->Play("Anm_bing_xiaoshi");
        frost.DestroyAfter(kThawSeconds);
    } else {
        frost.Destroy();
    }
}

void UICombinePanel::ClickPauseButton() {
    UIManager::OpenUI<UIPausePanel>();
}

void UICombinePanel::OnHammerInfo() {
    mHammerInfo->SetActive(true);
}

void UICombinePanel::OnHammerFin() {
    mHammerInfo->SetActive(false);
}

void UICombinePanel::ClickHammerProp(const std::string& propId, bool owned) {
    if (!CanPayOrPauseForStore(propId, owned))
        return;
    GameManager::Instance().SujectMsg(SceneEvt::UseHammer);
    ++use_hammer_count;
}

void UICombinePanel::ClickHammerClose() {
    // Closing does not wait for a HammerFin message to take the hint away; it hides it directly
    // and then tells the game to drop the hammer.
    mHammerInfo->SetActive(false);
    GameManager::Instance().SujectMsg(SceneEvt::UnUseHammer);
}

void UICombinePanel::OnScoreChange(const EventValues<UIEvt::CombineScore>& values) {
    mCurScore->SetText(std::to_string(values.Get<0>()));
}

void UICombinePanel::OnCoinChange(const EventValues<UIEvt::CombineCoin>& values) {
    SoundManager::Instance().Play("V5.1yx16");
    SceneObject* coin = PlayEffect(BrickEffect::Fly_Gold, mCoinTrans);
    if (!coin)
        return;
    // The label changes when the coin lands, not when the message comes. The total is copied into
    // the closure because the handler has long returned by then. Flights all last equally long, so
    // coins land in the order they set off and the label ends on the newest total.
    const auto land = [this, coin, total = values.Get<0>()] {
        coin->Destroy();
        mCurCoin->SetText(std::to_string(total));
        PlayEffect("UIEffect/Eff_Shdian_Settlement_jinbi", mCoinTrans);
    };
    coin->SetWorldPosition(values.Get<1>());
    Tween::Move(*coin, mCoinTrans->WorldPosition(), kCoinFlightSeconds).OnFinished({this, land});
}

void UICombinePanel::OnGameOver(const EventValues<UIEvt::GameOver>& values) {
    // A copy, since the message is read-only and SetResultData writes over some of the fields.
    auto result = values.Get<0>();
    SetResultData(result);
    UIManager::OpenUI<UISubductionPanel>(result);
}

ResultData UICombinePanel::GetHalfWayResultData() const {
    ResultData result{.halfWayQuit = true};
    SetResultData(result);
    return result;
}

void UICombinePanel::SetResultData(ResultData& data) const {
    data.mBestScore = GlobalData::GetCombineScore();
    data.maxLevel = GlobalData::CurrentLevel();
    data.EnterType = AnalyticsThinkingdata::Instance().Replay() ? 0 : 1;
    // Cut to whole seconds: 61.9 is reported as 61.
    data.level_time = static_cast<int>(m_use_time);
    // One flag for both props; without any use the field keeps what the caller brought.
    if (use_pause_count > 0 || use_hammer_count > 0)
        data.use_item = 1;
    data.use_item_list = {use_pause_count, use_hammer_count};
    // When no merge game is current, the fields below keep the values they came with.
    if (const auto* game = GameManager::Instance().CurrentGame<Game_Combine>()) {
        data.mShootTimes = game->ShootTimes() - 1; // One piece is still waiting.
        data.mBestNum = game->BestNum();
        data.mCurScore = game->CurScore();
        data.mCurCoin = game->GetCoins();
    }
}

} // namespace vexa
