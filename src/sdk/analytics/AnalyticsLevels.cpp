// The reports of AnalyticsThinkingdata about games that have ended, one for each mode.
#include <algorithm>

#include "config/TableManager.h"
#include "data/DailyTaskManager.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "events/ActivityManager.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/weekly/Activity_Weekly.h"
#include "framework/PlayerKey.h"
#include "game/GameManager.h"
#include "platform/engine/Prefs.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa {
namespace {

constexpr int kWeeklyChests = 3;

// A success is reported as 1 and anything else as 2; there is no separate value for a game that
// was quit.
int StateOf(const ResultData& result) {
    return result.bSuc ? 1 : 2;
}

void AddItems(AnalyticsEvent& event, const ResultData& result) {
    event.Add("item_if", result.use_item);
    // The keys count from 1: a list of 4 and 0 becomes item_1 = 4 and item_2 = 0.
    for (std::size_t i = 0; i < result.use_item_list.size(); ++i)
        event.Add(fmt::format("item_{}", i + 1), result.use_item_list[i]);
}

// Shared by the normal and the star mode. It only adds fields; the caller still has to send the
// event.
void AddOutcome(AnalyticsEvent& event, const ResultData& result) {
    event.Add("first_time", result.EnterType).AddFlag("passed", result.passed).Add("duration", result.level_time);
    event.Add("score", result.score).Add("state", StateOf(result)).Add("square_num", result.shoot_brick_count);
    event.Add("top_level", result.maxLevel);
}

// Sends the event as its last step, so a mode's own fields must be added before this call.
void SendWithItemsAndBall(AnalyticsEvent& event, const ResultData& result) {
    AddItems(event, result);
    event.Add("ball_name", result.ball_id).Send();
}

void NormalLevel(const ResultData& result) {
    AnalyticsEvent event("qd_stage");
    event.Add("level_name", result.currentLevel).Add("star", result.star);
    AddOutcome(event, result);
    SendWithItemsAndBall(event, result);

    // Reached even when the event could not be sent, because Send guards its own failure. Both
    // values are read from GlobalData at this moment, not from the result.
    SDKManager::Instance().UserSet({{"sumstar", GlobalData::Stars()}});
    SDKManager::Instance().UserSet({{"top_level", GlobalData::CurrentLevel()}});
    GlobalData::SetEnterMaxLevel(result.currentLevel);
}

void ClassicLevel(const ResultData& result) {
    // The round count comes from the running game and not from the result, so this has to be
    // called while the classic game is still the current one. Otherwise the error is logged and no
    // event goes out.
    const GameBase* game = GameManager::Instance().CurrentGame();
    if (!game || game->Type() != GameType::Classics)
        return Log::Error("ClassicLevel Error!");
    AnalyticsEvent event("qd_classic");
    event.Add("duration", result.level_time).Add("fallnum", game->RoundCount()).AddFlag("end", !result.halfWayQuit);
    // A player with no stored best score is reported with 0.
    event.Add("best_fallnum", GlobalData::GetUserInt(UserMainKey::ClassicsMode, UserDataKey::BestScore).value_or(0));
    event.Add("top_level", result.maxLevel).Add("first_time", result.EnterType);
    AddItems(event, result);
    event.Add("coin_num", result.coin_count).Add("ball_name", result.ball_id).Send();
}

void CombineLevel(const ResultData& result) {
    AnalyticsEvent event("qd_merge");
    event.Add("duration", result.level_time).Add("maxnum", result.mBestNum).Add("brick_num", result.mShootTimes);
    event.Add("score", result.mCurScore).Add("best_score", GlobalData::GetCombineScore());
    event.AddFlag("end", !result.halfWayQuit).Add("top_level", result.maxLevel);
    event.Add("first_time", result.EnterType).Add("item_if", result.use_item);
    // The two entries go out under the fixed names item_8 and item_9, not under the numbered names
    // of AddItems. With fewer than two entries neither is sent, which also keeps both indexes in
    // range.
    if (result.use_item_list.size() > 1)
        event.Add("item_8", result.use_item_list[0]).Add("item_9", result.use_item_list[1]);
    event.Add("coin_num", result.mCurCoin).Send();
}

void StarCollectLevel(const ResultData& result) {
    const auto* star = ActivityManager::GetActivity<Activity_StarCollect>();
    // Stays null both when the activity is absent and when it has no round data; either way the
    // error is logged instead of an event.
    const StarCollect* round = star ? star->GetStarColletData() : nullptr;
    if (!round)
        return Log::Error("StarCollectLevel Error!");
    AnalyticsEvent event("qd_starroad");
    event.Add("starroad_id", round->ID.value_or("")).Add("level_name", result.currentLevel).Add("star", result.star);
    event.AddFlag("level_x2", star->DoubleStar(star->GetLevelIndex()));
    AddOutcome(event, result);
    event.Add("top_starlevel", star->GetMaxLevelID());
    SendWithItemsAndBall(event, result);
}

/// The gems of a weekly level with the streak's bonus, as the contest rounds them for its report.
int WeeklyGems(const ResultData& result, const Activity_Weekly& weekly) {
    const Config_Weekly* config = weekly.GetWeeklyConfig();
    // Without a config the bonus is zero and the plain gem count is reported.
    const int addition = config ? config->comboAddition : 0;
    // Kept in whole hundredths until the last step: 3 gems with an addition of 5 and a streak of 1
    // give 3 * 105 = 315.
    const int hundredths = result.gem_count * (addition * weekly.CurrentComboNumber() + 100);
    // Adding 0.9 before the fraction is cut off rounds up from about a tenth: 3.15 becomes 4.05
    // and so 4, while 1.05 becomes 1.95 and so 1.
    return static_cast<int>(static_cast<float>(hundredths) / 100.F + 0.9F);
}

void WeeklyLevel(const ResultData& result) {
    const auto* weekly = ActivityManager::GetActivity<Activity_Weekly>();
    const WeeklyItem* item = weekly ? weekly->GetWeeklyItem() : nullptr;
    // The lookup needs the activity for the id of the entered level. If the activity, its item or
    // the level's row is missing, no event is sent.
    const auto* level = weekly ? TableManager::GetRecord<Record_WeeklyLevel>(weekly->EnterWeeklyLevelID()) : nullptr;
    if (!item || !level)
        return Log::Error("WeeklyLevel Error!");
    AnalyticsEvent event("qd_weekgame");
    event.Add("weekgame_id", item->ID.value_or("")).Add("duration", result.level_time);
    event.Add("stage_id", level->level_id).Add("challenge_num", Prefs::GetInt(PlayerKey::WeeklyAllEnterCount));
    event.Add("state", StateOf(result)).Add("gem", WeeklyGems(result, *weekly));
    event.Add("combo", Prefs::GetInt(PlayerKey::WeeklyComboCount)).Add("top_level", result.maxLevel);
    SendWithItemsAndBall(event, result);
}

void ClearOneLifeLevel(const ResultData& result) {
    const auto* oneLife = ActivityManager::GetActivity<Activity_ClearOneLife>();
    const ClearOneLifeInfo* round = oneLife ? oneLife->GetClearOneLifeInfo() : nullptr;
    if (!round)
        return Log::Error("ClearOneLifeLevel Error!");
    const int level = oneLife->GetEnterLevelName();
    AnalyticsEvent event("qd_litvexa");
    event.Add("litvexa_id", round->ID.value_or("")).Add("level_name", level).Add("duration", result.level_time);
    // Here passed is not taken from the result but compares the entered level with the stored
    // maximum: level 4 with a maximum of 6 gives 1, level 6 gives 0.
    event.Add("state", StateOf(result)).AddFlag("passed", level < Prefs::GetInt(PlayerKey::ClearOneLifeMaxLevel));
    event.Add("top_litvexa", round->phase).Add("life", round->vit).Add("top_level", result.maxLevel);
    SendWithItemsAndBall(event, result);
}

/// Whether every chest that the gems reach was opened; none when a chest's row is missing.
std::optional<bool> OpenedAllChests(const WeeklyItem& weekly) {
    for (int number = 1; number <= kWeeklyChests; ++number) {
        const auto* chest = TableManager::GetRecord<Record_WeeklyChest>(number);
        if (!chest)
            return std::nullopt;
        // Stopping at the first chest out of reach relies on the counts rising with the number.
        // With chests at 10, 20 and 30 and 25 gems, only the first two are checked.
        if (chest->Count > weekly.gemCount)
            break;
        // A missing list counts as no chest opened, so a single chest within reach is enough for
        // false.
        if (!weekly.openChest || std::ranges::count(*weekly.openChest, number) == 0)
            return false;
    }
    // Also the answer when the gems do not reach even the first chest.
    return true;
}

} // namespace

void AnalyticsThinkingdata::TrackLevelInfo(const ResultData& result) {
    // Runs before the report and outside its try block, so the daily tasks get the result whatever
    // becomes of the analytics.
    DailyTaskManager::Instance().EndBattle(result);
    // A report that fails costs only the report.
    const auto report = [&result](void (*level)(const ResultData&), const char* failure) {
        try {
            level(result);
        } catch (const std::exception&) {
            Log::Error("{}", failure);
        }
    };
    // The mode is read from GlobalData, not from the result, so this must be called before the
    // mode changes; otherwise the result goes to another mode's report.
    switch (GlobalData::GameMode()) {
    case GameMode::Normal:
        return report(NormalLevel, "NormalLevel Error!");
    case GameMode::Classics:
        return report(ClassicLevel, "ClassicLevel Error!");
    case GameMode::StarCollect:
        return report(StarCollectLevel, "StarCollectLevel Error!");
    case GameMode::Combine:
        return report(CombineLevel, "CombineLevel Error!");
    case GameMode::Weekly:
        return report(WeeklyLevel, "WeeklyLevel Error!");
    case GameMode::ClearOneLife:
        return report(ClearOneLifeLevel, "ClearOneLifeLevel Error!");
    }
}

void AnalyticsThinkingdata::WeeklyEnd(int rank) {
    const auto weekly = GlobalData::WeeklyItem();
    if (!weekly)
        return;
    const std::optional<bool> openedAll = OpenedAllChests(*weekly);
    // A missing chest row leaves the chest state unknown, so the error is logged and no event is
    // sent. Having no weekly item, by contrast, ends the call above without a log line.
    if (!openedAll)
        return Log::Error("WeeklyEnd Error!");
    AnalyticsEvent event("qd_weekend");
    event.Add("sumgem", weekly->gemCount).Add("rank", rank).AddFlag("chest_state", *openedAll).Send();
}

} // namespace vexa
