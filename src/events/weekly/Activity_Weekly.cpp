/*
 * Runs a player's weekly contest from login to the rank prize. ReadLoginData settles what an
 * earlier round left behind, Join sets up the new one and asks for the rivals, and their answer
 * opens the event. Each level then goes from RandomWeeklyLevel through EnterLevel to WinLevel or
 * FailedReduceGrade. After Fin the final rank is requested, and EndRound either puts a prize in
 * the player's record or marks the round as ranked. State lives in three places: mData holds
 * energy and rank, mItem holds gems, grade and opened chests, and Prefs hold the counters, the
 * waiting level and the levels still to be dealt.
 */
#include "events/weekly/Activity_Weekly.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "config/rows/EventRows.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

// Stored in place of a level's id, so that WaitingLevel finds no row once a level has been
// entered.
constexpr const char* kNoWaitingLevel = "0";
constexpr int kDefaultRerollCost = 25;
constexpr int kGradesLostByDefeat = 2;
// UIWeekly.cpp keeps the same limit as kRankedRows. Raise both together, since UIWeeklyGetReward
// neither shows nor pays a rank beyond its own limit.
constexpr int kLastRewardedRank = 5;
/// The backend gets a moment to see the round as over too.
constexpr int kTicksBeforeRank = 3;
constexpr std::int64_t kRivalRefreshPeriod = 12 * kMillisecondsPerHour;

void CountUp(const char* prefsKey) {
    Prefs::SetInt(prefsKey, Prefs::GetInt(prefsKey) + 1);
}

// Level entries, won or not, that a grade asks for before the next one. The correction row adds
// its own extra for grades 1 to 3: a base of 4 with an extra_2 of 2 makes 6 entries at grade 2.
// Higher grades, or a missing correction row, use the base alone.
int EntriesToPromotion(int grade) {
    const int entries = TableManager::GetTable<Table_WeeklyLevel>()->GetWeeklyRandomCount(grade);
    const Record_WeeklyCorrect* band = TableManager::GetTable<Table_WeeklyCorrect>()->GetWeeklyCorrect();
    if (!band || grade < 1 || grade > 3)
        return entries;
    return entries + std::array{band->extra_1, band->extra_2, band->extra_3}[grade - 1];
}

} // namespace

Config_Weekly::Config_Weekly()
    : EnergyConfig(UserMainKey::WeeklyConfig), rerollCost(Setting(UserMainKey::WeeklyConfig, UserDataKey::RerollCost)),
      comboAddition(Setting(UserMainKey::WeeklyConfig, UserDataKey::ComboAddition)) {}

// These names serve both the stored text and the request in SaveUserData, which is read from the
// same JSON. Renaming one would lose that value from rounds already stored.
void WeeklyInfo::Fields(JsonFields& field) {
    field("ID", ID)("rank_num", rank_num)("vit", vit)("vitCoolEndTime", vitCoolEndTime);
}

// Until ReadLoginData has built the config, the cost is the default and the streak adds nothing.
int Activity_Weekly::GetRerollCost() const {
    return mConfig ? GetWeeklyConfig()->rerollCost : kDefaultRerollCost;
}

int Activity_Weekly::GetComboAddNumber() const {
    return mConfig ? GetWeeklyConfig()->comboAddition : 0;
}

// The round.

void Activity_Weekly::ReadLoginData() {
    mConfig = std::make_shared<Config_Weekly>();
    // The player's record may have been loaded anew.
    if (const auto stored = GlobalData::WeeklyItem(); mItem && stored && stored->ID == mItem->ID)
        mItem = stored;

    // A prize that was recorded but not paid in an earlier run is offered again at each login
    // until PayRankPrize marks it.
    OfferRankPrize();
    const std::string stored = StoredState(UserDataKey::WeeklyInfo);
    if (stored.empty())
        return;
    // A rank above 0 means that the round ended without being dealt with here. EndRound stores -1
    // afterwards, so the next login passes this by.
    if (const auto round = FromJsonText<WeeklyInfo>(stored); round.rank_num > 0)
        EndRound(round);
}

void Activity_Weekly::Join(const ActivityData& row) {
    // A round is set up once; the next one that opens while the game runs waits until the last one has been ranked,
    // as setting it up replaces that round's record here and on the backend.
    if (mWasSetUp && (row.openNum == mRoundId || (mData && !IsRanked(mData->ID.value_or("")))))
        return;
    mWasSetUp = true;
    // Levels left over from the round before must not be dealt in this one.
    mGradeIds.clear();
    TakeRow(row);
    if (SetUpRound())
        RequestRivals();
}

bool Activity_Weekly::SetUpRound() {
    const std::string stored = StoredState(UserDataKey::WeeklyInfo);
    if (stored.empty())
        return false;
    mData = std::make_unique<WeeklyInfo>(FromJsonText<WeeklyInfo>(stored));
    // A stored record of another round, or one without an id, starts over with full energy. The
    // same round keeps its energy and cooldown, so a restart refills nothing.
    if (mData->ID != mRoundId) {
        *mData = {.ID = mRoundId};
        FillEnergy();
        SaveRound();
    }
    // Has to come before the pools are read: for a new round it empties WeeklyRandomIds, which
    // makes the lines below deal from the full table again.
    SetUpProgress();

    if (Prefs::GetString(PlayerKey::WeeklyRandomIds).empty())
        Prefs::SetString(PlayerKey::WeeklyRandomIds,
                         ToJsonText(TableManager::GetTable<Table_WeeklyLevel>()->GetGradeToIDs()));
    FromJson(Json::Parse(Prefs::GetString(PlayerKey::WeeklyRandomIds)), mGradeIds);
    return true;
}

// Keeps the progress if it belongs to this round. Otherwise the player starts at grade 1 with no
// gems, no opened chests, no streak and no waiting level.
void Activity_Weekly::SetUpProgress() {
    mItem = GlobalData::WeeklyItem();
    if (mItem && mItem->ID == mRoundId)
        return;
    mItem = std::make_shared<WeeklyItem>(WeeklyItem{.ID = mRoundId, .grade = 1, .openChest = std::vector<int>()});
    SaveWeeklyABData();
    for (const char* counter :
         {PlayerKey::WeeklyLevelCount, PlayerKey::WeeklyComboCount, PlayerKey::WeeklyAllEnterCount})
        Prefs::SetInt(counter, 0);
    Prefs::SetString(PlayerKey::WeeklyCurrentLevelID, kNoWaitingLevel);
    Prefs::SetString(PlayerKey::WeeklyRandomIds, "");
}

std::optional<EnergyActivity::Energy> Activity_Weekly::StoredEnergy() const {
    return mData ? std::optional(Energy{mData->vit, mData->vitCoolEndTime}) : std::nullopt;
}

// Needs mData. One JSON record feeds both the user data and the post, so the two cannot differ.
void Activity_Weekly::SaveUserData() {
    const Json record = ToJson(*mData);
    StoreState(UserDataKey::WeeklyInfo, record.Dump());
    GlobalData::SendValue(ServerAPI::weeklyInfo, FromJson<HttpRequestWeeklyInfo>(record));
}

// Call after each change to mItem. Listeners are told last, when the record already holds the new
// values.
void Activity_Weekly::SaveWeeklyABData() {
    GlobalData::SetWeeklyItem(mItem);
    GlobalData::SendAction(ABWeeklyData{mItem});
    ActivityManager::SubjectMsg(ActivityEvt::WeeklyDataChange);
}

// Fin sets the countdown to 3, so the third tick after it sends the request. At 0 the countdown
// rests and nothing is asked again.
void Activity_Weekly::UpdateTime() {
    if (mTicksUntilRank > 0 && --mTicksUntilRank == 0)
        RequestRank();
    EnergyActivity::UpdateTime();
}

void Activity_Weekly::Fin() {
    EnergyActivity::Fin();
    mTicksUntilRank = kTicksBeforeRank;
}

// The rivals.

void Activity_Weekly::OnRoundTick() {
    // Periods count from the opening of the round, not from the last request. Rivals asked for in
    // hour 11 belong to period 0, so hour 12 starts period 1 and asks again after only one hour.
    const auto periodAt = [this](std::int64_t time) { return (time - mOpenTime) / kRivalRefreshPeriod; };
    if (periodAt(mRivalsAskedAt) < periodAt(CommonTools::ServerNow()))
        RequestRivals();
}

void Activity_Weekly::RequestRivals() {
    // Stamped before the answer comes, so ticks in the meantime don't ask again. A request that
    // fails is therefore not repeated before the next period.
    mRivalsAskedAt = CommonTools::ServerNow();
    HttpRequestRobotInfo request;
    request.ID = mData->ID;
    request.callback = {this, &Activity_Weekly::OnRivals};
    NetworkManager::Instance().SendHttpRequest(ServerAPI::GetRobotInfo, request);
}

void Activity_Weekly::OnRivals(bool, const std::string& data, std::int64_t) {
    // An empty or unreadable answer leaves the rivals that are already here.
    if (auto rivals = data.empty() ? std::nullopt : CommonTools::Deserialization<std::vector<RobotWeeklyItem>>(data))
        mRobotList = std::move(*rivals);
    for (RobotWeeklyItem& rival : mRobotList) {
        if (const auto* row = TableManager::GetRecord<Record_RobotConfige>(rival.id)) {
            rival.name = row->name;
            rival.icon_name = GetPlayerIcon(row->icon_id);
        }
    }

    // The first answer opens the event, whatever it held. Later refreshes find mIsOpen set and do
    // not offer the screen again.
    if (!std::exchange(mIsOpen, true) && TakeAutoShow(PlayerKey::WeeklyAutoShowID, mData->ID))
        UIHomePanel::RegisterPop("UIWeekly", PopWeight::Weekly, PopType::Once);
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
}

std::string Activity_Weekly::GetPlayerIcon(int iconId) {
    static constexpr std::array kIcons{"Icon_Cat",    "Icon_Cattle", "Icon_Dog",   "Icon_Giraffe",
                                       "Icon_Monkey", "Icon_Owl",    "Icon_Panda", "Icon_Rabbit"};
    return iconId >= 1 && iconId <= std::ssize(kIcons) ? kIcons[iconId - 1] : "";
}

std::vector<RobotWeeklyItem> Activity_Weekly::Ranking() const {
    std::vector<RobotWeeklyItem> ranking{{.id = kPlayerId,
                                          .name = GlobalData::NickName(),
                                          .icon_name = GlobalData::Avatar(),
                                          .stoneNum = mItem ? double(mItem->gemCount) : 0}};
    ranking.insert(ranking.end(), mRobotList.begin(), mRobotList.end());
    // The sort is stable and the player was put in first, which is what wins ties: a player with
    // 12 gems stays ahead of a rival with 12.9, as both count as 12.
    std::ranges::stable_sort(ranking, std::greater(), [](const auto& entry) { return std::trunc(entry.stoneNum); });
    return ranking;
}

// The levels.

const Record_WeeklyLevel* Activity_Weekly::RandomWeeklyLevel() {
    if (!mItem)
        return nullptr;
    // Promotion comes first, so that the level is drawn from the pool of the new grade.
    PromoteIfDue();

    // A reference into mGradeIds, so that the refill and the removal below change the pool that is
    // saved.
    std::vector<std::string>& pool = mGradeIds[mItem->grade];
    if (pool.empty())
        pool = TableManager::GetTable<Table_WeeklyLevel>()->GetIDsFromGrade(mItem->grade);
    if (pool.empty())
        return nullptr;

    const auto dealt = pool.begin() + Random::Range(0, int(pool.size()));
    // The id is stored before the erase, which ends the iterator. Pool and waiting level are both
    // kept in Prefs, so a restart finds the same level and does not deal it twice.
    Prefs::SetString(PlayerKey::WeeklyCurrentLevelID, *dealt);
    pool.erase(dealt);
    Prefs::SetString(PlayerKey::WeeklyRandomIds, ToJsonText(mGradeIds));
    return WaitingLevel();
}

// Needs mItem. A grade above the highest is first brought down to it. One call raises the grade by
// one at most, and the count restarts for the new grade.
void Activity_Weekly::PromoteIfDue() {
    mItem->grade = std::min(mItem->grade, kMaxGrade);
    if (mItem->grade == kMaxGrade || Prefs::GetInt(PlayerKey::WeeklyLevelCount) < EntriesToPromotion(mItem->grade))
        return;
    ++mItem->grade;
    Prefs::SetInt(PlayerKey::WeeklyLevelCount, 0);
    SaveWeeklyABData();
}

const Record_WeeklyLevel* Activity_Weekly::WaitingLevel() {
    return TableManager::GetRecord<Record_WeeklyLevel>(
        Prefs::GetString(PlayerKey::WeeklyCurrentLevelID, kNoWaitingLevel));
}

int Activity_Weekly::ComboCount() {
    return Prefs::GetInt(PlayerKey::WeeklyComboCount);
}

// SetCurrentComboNumber must have taken the streak before this, since the stored one is cleared
// here and WinLevel builds on the copy.
void Activity_Weekly::EnterLevel() {
    ReduceOneVit();
    CountUp(PlayerKey::WeeklyLevelCount);
    CountUp(PlayerKey::WeeklyAllEnterCount);
    Prefs::SetString(PlayerKey::WeeklyCurrentLevelID, kNoWaitingLevel);
    Prefs::SetInt(PlayerKey::WeeklyComboCount, 0); // Only a win brings it back, so quitting the game cannot save it.
}

int Activity_Weekly::WinLevel(int gems) {
    // Both the bonus and the new streak come from the number the level was started with: the third
    // win in a row is credited with the bonus of two and stores 3.
    const int credited = GetAdditionGem(gems);
    AddOneVit();
    AddGem(credited);
    Prefs::SetInt(PlayerKey::WeeklyComboCount, mCurrentComboNumber + 1);
    return credited;
}

int Activity_Weekly::GetAdditionGem(int gems) const {
    // With 10 percent a win and a streak of 3, 7 gems make 7 * 130 + 90 = 1000, so 10 for 9.1.
    // With 1 percent and a streak of 1, 5 gems make 595, so 5 for 5.05.
    const std::int64_t percent = 100 + std::int64_t(GetComboAddNumber()) * mCurrentComboNumber;
    return int((gems * percent + 90) / 100); // A tenth of a gem or more is rounded up.
}

void Activity_Weekly::AddGem(int gems) {
    if (!mItem)
        return;
    mItem->gemCount += gems;
    SaveWeeklyABData();
}

// A defeat takes grade 5 to 3 and grade 2 to 1, and the entries counted towards promotion are
// lost.
void Activity_Weekly::FailedReduceGrade() {
    if (!mItem)
        return;
    mItem->grade = std::max(mItem->grade - kGradesLostByDefeat, 1);
    Prefs::SetInt(PlayerKey::WeeklyLevelCount, 0);
    SaveWeeklyABData();
}

// Leaving a level counts as a defeat.
void Activity_Weekly::HalfWayQuit(const ResultData& result) {
    FailedReduceGrade();
    AnalyticsThinkingdata::Instance().TrackLevelInfo(result);
}

// The rewards.

bool Activity_Weekly::IsBoxOpen(int chest) const {
    return mItem && mItem->openChest && std::ranges::count(*mItem->openChest, chest) > 0;
}

// Only marks the chest; its award is not credited here. A chest that is already open is not added
// twice, and the list is created if the record came without one.
void Activity_Weekly::OpenBox(int chest) {
    if (!mItem || IsBoxOpen(chest))
        return;
    (mItem->openChest ? *mItem->openChest : mItem->openChest.emplace()).push_back(chest);
    SaveWeeklyABData();
}

void Activity_Weekly::RequestRank() {
    HttpRequestWeeklyRankNumber request;
    request.ID = mData->ID;
    request.callback = {this, &Activity_Weekly::OnRank};
    NetworkManager::Instance().SendHttpRequest(ServerAPI::GetRankNumber, request);
}

void Activity_Weekly::OnRank(bool, const std::string& data, std::int64_t) {
    if (data.empty())
        return;
    Attempt([&] {
        // Works on a copy, as EndRound replaces mData.
        WeeklyInfo round = *mData;
        round.rank_num = FromJsonText<int>(data);
        EndRound(round);
    });
}

// A round counts as ranked through either mark: the id in Prefs for a round without a prize, or
// the prize in the record, paid or not.
bool Activity_Weekly::IsRanked(const std::string& roundId) {
    const std::optional<WeeklyRankPrize>& prize = GlobalData::WeeklyRankPrize();
    return Prefs::GetString(PlayerKey::WeeklyLastRankAwadeID) == roundId || (prize && prize->ID == roundId);
}

void Activity_Weekly::OfferRankPrize() {
    const std::optional<WeeklyRankPrize>& prize = GlobalData::WeeklyRankPrize();
    if (prize && !prize->paid)
        UIHomePanel::RegisterPop("UIWeeklyGetReward", PopWeight::GetWeeklyReward, PopType::Once,
                                 ScreenParam(WeeklyInfo{.ID = prize->ID, .rank_num = prize->rank}));
}

// Rank 3 is recorded as a prize and journalled when it is paid. Rank 9 is marked and journalled at
// once. A rank of 0 or less is marked, but there is nothing to journal. A round already ranked is
// left alone, so a repeated answer changes nothing.
void Activity_Weekly::EndRound(WeeklyInfo round) {
    const std::string roundId = round.ID.value_or("");
    if (IsRanked(roundId))
        return;
    if (round.rank_num >= 1 && round.rank_num <= kLastRewardedRank) {
        // A prize marks its round ranked by being in the record: a mark of its own could be saved without it, and the
        // backend, which offers the rank until the prize is journalled, would then never be heard again.
        GlobalData::SetWeeklyRankPrize({.ID = roundId, .rank = round.rank_num});
        OfferRankPrize();
    } else {
        Prefs::SetString(PlayerKey::WeeklyLastRankAwadeID, roundId);
        if (round.rank_num > kLastRewardedRank)
            SendWeeklyRank(round);
    }
    AnalyticsThinkingdata::Instance().WeeklyEnd(round.rank_num);

    // The rank has been dealt with, and the saved record must say so, or the next login would
    // bring it here again.
    round.rank_num = -1;
    mData = std::make_unique<WeeklyInfo>(std::move(round));
    SaveRound();
}

void Activity_Weekly::SendWeeklyRank(const WeeklyInfo& round) {
    GlobalData::SendAction(ABWeeklyRankReward{round.ID.value_or(""), std::to_string(round.rank_num)});
}

std::vector<AwardItem> Activity_Weekly::RankPrize(int rank) {
    const auto* row = TableManager::GetRecord<Record_WeeklyRankChest>(rank);
    return row ? CommonTools::AnalysisAward(row->Award) : std::vector<AwardItem>{};
}

// The round passed in only has to name the prize; the rank that is paid comes from the record. A
// second call for the same round finds it paid and credits nothing.
bool Activity_Weekly::PayRankPrize(const WeeklyInfo& round) {
    const std::optional<WeeklyRankPrize> prize = GlobalData::WeeklyRankPrize();
    if (!prize || prize->paid || prize->ID != round.ID.value_or(""))
        return false;
    // Marked paid in the same save of the record that credits it.
    GlobalData::SetWeeklyRankPrize({.ID = prize->ID, .rank = prize->rank, .paid = true});
    CommonTools::DispenseAward(RankPrize(prize->rank));
    SendWeeklyRank({.ID = prize->ID, .rank_num = prize->rank});
    return true;
}

} // namespace vexa
