/*
 * Connects a level's life to the event it is played for: entering takes the event's cost, and
 * winning, losing or quitting is booked with that event. The functions keep no state of their own;
 * most choose the event by GlobalData::GameMode() at the moment of the call, so the mode must
 * still be the level's own when its result is booked. The rest answer what screens show about an
 * event.
 */
#include "ui/battle/EventLevel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "events/ActivityManager.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/onelife/UIClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/star/UIStarCollect.h"
#include "events/weekly/Activity_Weekly.h"
#include "events/weekly/UIWeekly.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"

namespace vexa::EventLevel {
namespace {

// The events exist from start-up on, whether or not they are open.

Activity_StarCollect& StarEvent() {
    return *ActivityManager::GetActivity<Activity_StarCollect>();
}

Activity_Weekly& WeeklyEvent() {
    return *ActivityManager::GetActivity<Activity_Weekly>();
}

Activity_ClearOneLife& OneLifeEvent() {
    return *ActivityManager::GetActivity<Activity_ClearOneLife>();
}

const Record_WeeklyLevel* WeeklyRow() {
    return TableManager::GetRecord<Record_WeeklyLevel>(WeeklyEvent().EnterWeeklyLevelID());
}

// A star win gives back the energy that EnterActivityLevel took, so only levels that are not won
// cost any.
void BookWin(const ResultData& result) {
    const GameMode mode = GlobalData::GameMode();
    if (mode == GameMode::StarCollect) {
        StarEvent().AddOneVit();
        StarEvent().ChangeLevelStar(result.star);
    } else if (mode == GameMode::Weekly) {
        WeeklyEvent().WinLevel(result.gem_count);
    } else if (mode == GameMode::ClearOneLife) {
        OneLifeEvent().SuccessedAddLevel();
    }
}

// StarCollect is absent because its energy was already taken on entering, and a loss just leaves
// it spent.
void BookLoss() {
    if (GlobalData::GameMode() == GameMode::Weekly)
        WeeklyEvent().FailedReduceGrade();
    else if (GlobalData::GameMode() == GameMode::ClearOneLife)
        OneLifeEvent().FailedReduceGrade();
}

} // namespace

int StarCollectNode() {
    return StarEvent().GetLevelIndex();
}

bool WasStarCollectNodePassed() {
    return StarEvent().PrePassEnterLevel();
}

std::string EnergyText() {
    return StarEvent().GetVitString();
}

bool HasEnergy() {
    return StarEvent().EnoughVit();
}

// Other modes cost nothing here and fall through to the default.
void EnterActivityLevel() {
    switch (GlobalData::GameMode()) {
    case GameMode::StarCollect:
        return StarEvent().ReduceOneVit();
    case GameMode::ClearOneLife:
        return OneLifeEvent().ReduceOneVit();
    case GameMode::Weekly:
        return WeeklyEvent().EnterLevel();
    default:
        return;
    }
}

// Takes star energy whatever the mode, unlike EnterActivityLevel.
void SpendEnergy() {
    StarEvent().ReduceOneVit();
}

void OfferEnergy() {
    UIManager::OpenUI<UIStarCollectBuy>();
}

std::string WeeklyName() {
    // The entered level's id may have no row, in which case the name is empty and WeeklyGemCount
    // answers 0.
    const Record_WeeklyLevel* row = WeeklyRow();
    return row ? CommonTools::FormatLan(row->level_name) : std::string();
}

int WeeklyGemCount() {
    const Record_WeeklyLevel* row = WeeklyRow();
    return row ? row->item_count : 0;
}

WeeklyPrize WeeklyPrizeFor(int gemsPickedUp) {
    const Activity_Weekly& weekly = WeeklyEvent();
    // The percentage starts at 100 and grows with each win of the combo: a combo of 3 with 10
    // added for each makes 130.
    return {.gems = weekly.GetAdditionGem(gemsPickedUp),
            .combo = weekly.CurrentComboNumber(),
            .percent = 100 + weekly.CurrentComboNumber() * weekly.GetComboAddNumber()};
}

std::string OneLifeName() {
    return OneLifeEvent().GetLevelName();
}

void BookResult(const ResultData& result) {
    if (result.bSuc)
        BookWin(result);
    else
        BookLoss();
}

// A weekly quit is handed whole to the event; in other modes it is only tracked, and no loss is
// booked.
void BookQuit(const ResultData& result) {
    if (GlobalData::GameMode() == GameMode::Weekly)
        WeeklyEvent().HalfWayQuit(result);
    else
        AnalyticsThinkingdata::Instance().TrackLevelInfo(result);
}

// True means that a dialog has opened and the caller should leave the decision to it. The weekly
// event warns only while there is a combo to lose.
bool WarnOfQuit() {
    if (GlobalData::GameMode() == GameMode::Weekly && WeeklyEvent().CurrentComboNumber() > 0) {
        UIManager::OpenUI<UIWeeklyHalfWay>();
        return true;
    }
    if (GlobalData::GameMode() == GameMode::ClearOneLife) {
        UIManager::OpenUI<UIClearOneLifeHalfWay>(CloseSource::PauseUI);
        return true;
    }
    return false;
}

// Unlike WarnOfQuit, this leaves the weekly combo out; the CloseSource tells the shared dialog
// which of the two opened it.
bool WarnOfLoss() {
    if (GlobalData::GameMode() != GameMode::ClearOneLife)
        return false;
    UIManager::OpenUI<UIClearOneLifeHalfWay>(CloseSource::SubductionUI);
    return true;
}

} // namespace vexa::EventLevel
