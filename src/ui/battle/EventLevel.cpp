#include "ui/battle/EventLevel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa::EventLevel {
namespace {

const Record_WeeklyLevel* WeeklyRow() {
    return nullptr; // TODO: the row of Activity_Weekly EnterWeeklyLevelID
}

} // namespace

int StarCollectNode() {
    return 0; // TODO: Activity_StarCollect GetLevelIndex
}

bool WasStarCollectNodePassed() {
    return false; // TODO: Activity_StarCollect PrePassEnterLevel
}

std::string EnergyText() {
    return {}; // TODO: Activity_StarCollect GetVitString
}

bool HasEnergy() {
    return true; // TODO: Activity_StarCollect EnoughVit
}

void SpendEnergy() {
    // TODO: Activity_StarCollect ReduceOneVit
}

void OfferEnergy() {
    // TODO: open UIStarCollectBuy
}

std::string WeeklyName() {
    const Record_WeeklyLevel* row = WeeklyRow();
    return row ? CommonTools::FormatLan(row->level_name) : std::string();
}

int WeeklyGemCount() {
    const Record_WeeklyLevel* row = WeeklyRow();
    return row ? row->item_count : 0;
}

WeeklyPrize WeeklyPrizeFor(int gemsPickedUp) {
    // TODO: Activity_Weekly GetAdditionGem, CurrentComboNumber, and 100 + combo x GetComboAddNumber
    return {.gems = gemsPickedUp};
}

std::string OneLifeName() {
    return {}; // TODO: Activity_ClearOneLife GetLevelName
}

void BookResult(const ResultData&) {
    // TODO: Activity_StarCollect won: AddOneVit, ChangeLevelStar
    // TODO: Activity_Weekly won: AddOneVit, AddGem(prize.gems), WeeklyComboCount = prize.combo + 1; lost:
    // FailedReduceGrade
    // TODO: Activity_ClearOneLife won: SuccessedAddLevel; lost: FailedReduceGrade
}

void BookQuit(const ResultData& result) {
    // TODO: in GameMode::Weekly, Activity_Weekly HalfWayQuit instead
    AnalyticsThinkingdata::Instance().TrackLevelInfo(result);
}

bool WarnOfQuit() {
    // TODO: open UIWeeklyHalfWay in GameMode::Weekly with a combo; UIClearOneLifeHalfWay with CloseSource::PauseUI
    return false;
}

bool WarnOfLoss() {
    // TODO: in GameMode::ClearOneLife open UIClearOneLifeHalfWay with CloseSource::SubductionUI
    return false;
}

} // namespace vexa::EventLevel
