/*
 * Keeps the player's progress through the three phases in one shared record, mData, and draws the
 * levels to play. A stage goes from GetLevel, which draws and remembers a level, to ReduceOneVit,
 * which spends the energy and forgets the draw, and then to SuccessedAddLevel or
 * FailedReduceGrade, which move the count of cleared stages. A full phase offers its chest, after
 * which EnterNextPhase moves on. Changes to the progress are stored and sent through SaveRound.
 */
#include "events/onelife/Activity_ClearOneLife.h"

#include <charconv>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

constexpr const char* kPicturePrefix = "UIEffect/Eff_ClearOneLife_tu_";
constexpr std::array kPhaseLengths{3, 5, 7};
constexpr std::array kPlayedKeys{PlayerKey::ClearOneLifePhaseOne, PlayerKey::ClearOneLifePhaseTwo,
                                 PlayerKey::ClearOneLifePhaseThree};
constexpr int kFallbackLevel = 1;

bool IsPhase(int phase) {
    return phase >= 1 && phase <= Activity_ClearOneLife::kMaxPhase;
}

// The phase weighs more than any stage, so these numbers compare in playing order: 1003 comes
// before 2001.
int StageNumber(int phase, int stage) {
    return phase * 1000 + stage;
}

/// The levels that were entered in a phase, in this round and earlier ones.
std::vector<int> PlayedLevels(int phase) {
    const std::string stored = Prefs::GetString(kPlayedKeys[phase - 1]);
    if (stored.empty())
        return {};
    return CommonTools::Deserialization<std::vector<int>>(stored).value_or(std::vector<int>());
}

} // namespace

int Activity_ClearOneLife::PhaseLength(int phase) {
    return IsPhase(phase) ? kPhaseLengths[phase - 1] : 0;
}

void Activity_ClearOneLife::ReadLoginData() {
    mConfig = std::make_shared<Config_ClearOneLife>(UserMainKey::ClearOneLifeConfig);
    // The player's record may have been loaded anew.
    if (const auto stored = GlobalData::ClearOneLifeData(); mData && stored && stored->ID == mData->ID)
        mData = stored;
}

void Activity_ClearOneLife::Join(const ActivityData& row) {
    if (mIsOpen)
        return;
    for (int phase = 1; phase <= kMaxPhase; ++phase)
        mPhaseLevels[phase - 1] = TableManager::GetTable<Table_ClearOneLifeLevel>()->GetLevelsFromPhase(phase);
    TakeRow(row);
    SetUpRound();

    // Set before the announcement, so that listeners already find the event open.
    mIsOpen = true;
    if (TakeAutoShow(PlayerKey::ClearOneLifeAutoShowID, mData->ID))
        UIHomePanel::RegisterPop("UIClearOneLife", PopWeight::ClearOneLife, PopType::Once);
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
}

bool Activity_ClearOneLife::PushHelpUI() {
    return Prefs::GetInt(PlayerKey::ClearOneLifeHelpDue) != 0;
}

void Activity_ClearOneLife::SetPushHelpUI(bool push) {
    if (push)
        Prefs::SetInt(PlayerKey::ClearOneLifeHelpDue, 1);
    else
        Prefs::DeleteKey(PlayerKey::ClearOneLifeHelpDue);
}

// Goes on with the stored record if it belongs to this round, or else starts a new one. Afterwards
// mData is set and has an ID, which Join and GetEffectName rely on when they read it unchecked.
void Activity_ClearOneLife::SetUpRound() {
    mData = GlobalData::ClearOneLifeData();
    if (!mData || mData->ID.value_or("").empty())
        SetPushHelpUI(true);
    if (mData && mData->ID == mRoundId)
        return;

    mData = std::make_shared<ClearOneLifeInfo>(
        ClearOneLifeInfo{.ID = mRoundId, .openChest = std::vector<int>(), .phase = 1});
    // Without this, a level drawn in the round before would still be handed out.
    mDrawnLevel = 0;
    mShownLevelIndex.reset();
    FillEnergy();
    SaveRound();
    Prefs::SetInt(PlayerKey::ClearOneLifeMaxLevel, 0);
}

std::optional<EnergyActivity::Energy> Activity_ClearOneLife::StoredEnergy() const {
    return mData ? std::optional(Energy{mData->vit, mData->vitCoolEndTime}) : std::nullopt;
}

void Activity_ClearOneLife::SaveClearOneLifeABData() {
    GlobalData::SetClearOneLifeData(mData);
    GlobalData::SendAction(ABClearOneLifeData{mData});
    ActivityManager::SubjectMsg(ActivityEvt::ClearOneLifeDataChange);
}

// Drawing only when nothing is remembered keeps a player from getting another level by reopening
// the preview.
int Activity_ClearOneLife::GetLevel() {
    if (mDrawnLevel <= 0)
        mDrawnLevel = DrawLevel();
    return mDrawnLevel;
}

int Activity_ClearOneLife::DrawLevel() {
    std::vector<int> group;
    // level_index counts cleared stages, so the next stage is one higher: after 3 cleared stages
    // the list of stage 4 is used. A stage without a list yields an empty one and ends in the
    // fallback.
    if (mData && IsPhase(mData->phase))
        group = mPhaseLevels[mData->phase - 1][mData->level_index + 1];
    if (group.empty()) {
        Log::Error("一命通关关卡配置错误！");
        return kFallbackLevel;
    }

    std::vector<int> unplayed = group;
    for (const int level : PlayedLevels(mData->phase))
        if (const auto found = std::ranges::find(unplayed, level); found != unplayed.end())
            unplayed.erase(found);
    if (!unplayed.empty())
        return Random::Pick(unplayed);
    // Every level of this stage has been played. This forgets the history of the whole phase, not
    // just of this stage, and draws from the full list.
    Prefs::SetString(kPlayedKeys[mData->phase - 1], "");
    return Random::Pick(group);
}

std::string Activity_ClearOneLife::GetLevelName() const {
    return mData ? fmt::format("{}-{}", mData->phase, mData->level_index + 1) : "";
}

void Activity_ClearOneLife::ReduceOneVit() {
    if (!EnoughVit())
        return;
    EnergyActivity::ReduceOneVit();
    if (IsPhase(mData->phase)) {
        std::vector<int> played = PlayedLevels(mData->phase);
        // The drawn level has to be noted before it is reset below, and the reset makes the next
        // GetLevel draw anew.
        played.push_back(mDrawnLevel);
        Prefs::SetString(kPlayedKeys[mData->phase - 1], ToJsonText(played));
    }
    mDrawnLevel = 0;
    mEnterLevelName = StageNumber(mData->phase, mData->level_index + 1);
}

// Keeps the old count for the map to animate from. Going from 2 cleared stages to 3 leaves 2 as
// the shown count until PlayActionFinished. Callers must have checked mData.
void Activity_ClearOneLife::MoveTo(int stagesCleared) {
    mShownLevelIndex = std::exchange(mData->level_index, stagesCleared);
}

void Activity_ClearOneLife::SuccessedAddLevel() {
    if (!mData)
        return;
    MoveTo(mData->level_index + 1);
    AddOneVit();
    SaveRound();
    const int reached = StageNumber(mData->phase, mData->level_index);
    // Only a better result replaces the stored best, so a fall back to the start of a phase does
    // not lower it.
    if (reached > Prefs::GetInt(PlayerKey::ClearOneLifeMaxLevel))
        Prefs::SetInt(PlayerKey::ClearOneLifeMaxLevel, reached);
}

// Only the count within the phase is lost; the phase and the opened chests stay.
void Activity_ClearOneLife::FailedReduceGrade() {
    if (!mData)
        return;
    MoveTo(0);
    SaveRound();
}

void Activity_ClearOneLife::HalfWayQuit(const ResultData& result) {
    FailedReduceGrade();
    AnalyticsThinkingdata::Instance().TrackLevelInfo(result);
}

bool Activity_ClearOneLife::CanGetChest() const {
    return mData && mData->level_index == PhaseLength(mData->phase);
}

// After the last chest level_index is 8, one more than the 7 stages of phase 3, which also makes
// CanGetChest false.
bool Activity_ClearOneLife::ClearOneLifeFinished() const {
    return mData && mData->phase >= kMaxPhase && mData->level_index > PhaseLength(kMaxPhase);
}

// A phase is listed once; a repeated call changes and sends nothing.
void Activity_ClearOneLife::OpenBox(int phase) {
    if (!mData)
        return;
    std::vector<int>& opened = mData->openChest ? *mData->openChest : mData->openChest.emplace();
    if (std::ranges::count(opened, phase) > 0)
        return;
    opened.push_back(phase);
    SaveRound();
}

void Activity_ClearOneLife::EnterNextPhase() {
    if (!mData)
        return;
    if (mData->phase < kMaxPhase) {
        ++mData->phase;
        mData->level_index = 0;
        // The shown count belonged to the phase just left and would make the map animate a loss in
        // the new one.
        mShownLevelIndex.reset();
    } else {
        ++mData->level_index; // One past the last stage marks the challenge as done.
    }
    SaveRound();
    ActivityManager::SubjectMsg(ActivityEvt::ClearOneLifeDataChange);
}

int Activity_ClearOneLife::GetShowLevelIndex() const {
    return mShownLevelIndex.value_or(mData ? mData->level_index : 0);
}

std::string Activity_ClearOneLife::GetEffectName(int phase) const {
    if (!mData)
        return {};
    if (phase == kCurrentPhase)
        phase = mData->phase;
    const std::string& id = *mData->ID;
    int round = 0;
    // The whole ID must be a number. For phase 2, round "7" gives a name ending in "2" and round
    // "8" one ending in "2_2"; an ID such as "7a" takes the second form as well.
    const bool isNumber = std::from_chars(id.data(), id.data() + id.size(), round).ptr == id.data() + id.size();
    if (isNumber && round % 2 != 0)
        return fmt::format("{}{}", kPicturePrefix, phase);
    return fmt::format("{}{}_{}", kPicturePrefix, phase, phase);
}

} // namespace vexa
