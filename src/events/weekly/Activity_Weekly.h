#pragma once

#include <map>

#include "config/AwardItem.h"
#include "data/GameRecord.h"
#include "events/EnergyActivity.h"
#include "net/HttpResponses.h"

namespace vexa {

struct Record_WeeklyLevel;
struct ResultData;

struct Config_Weekly : EnergyConfig {
    Config_Weekly();

    int rerollCost;    // coins for another level
    int comboAddition; // percent more gems for each win of a streak
};

/// The part of a player's weekly round that the backend keeps.
struct WeeklyInfo {
    std::optional<std::string> ID;
    int rank_num = -1; // the final rank, from 1, until it has been dealt with
    int vit = 0;
    std::int64_t vitCoolEndTime = 0;

    void Fields(JsonFields& field);
};

/// The weekly contest: a race for gems against computer rivals, in levels dealt by the player's grade. It opens when
/// the rivals have come, and is set up only once in a run.
class Activity_Weekly final : public EnergyActivity {
public:
    static constexpr const char* kId = "weekly";
    static constexpr int kMaxGrade = 5;
    /// The `id` of the player's own entry in the ranking.
    static constexpr int kPlayerId = -1;

    std::string ActivityId() const override { return kId; }
    void Fin() override;
    void UpdateTime() override;

    /// Each is null until the round is set up.
    const WeeklyItem* GetWeeklyItem() const { return mItem.get(); }
    const WeeklyInfo* GetWeeklyInfo() const { return mData.get(); }
    const Config_Weekly* GetWeeklyConfig() const { return static_cast<const Config_Weekly*>(Config()); }
    int GetRerollCost() const;
    int GetComboAddNumber() const;

    const std::vector<RobotWeeklyItem>& GetRobotList() const { return mRobotList; }
    /// The player and the rivals, best first. Only whole gems count, and the player wins a tie.
    std::vector<RobotWeeklyItem> Ranking() const;
    /// The sprite of a rival's icon, by its id from 1; empty for any other id.
    static std::string GetPlayerIcon(int iconId);

    // One level, from the deal to its result.

    /// Deals the next level, after a promotion if one is due. No level of a grade comes twice until all have come.
    const Record_WeeklyLevel* RandomWeeklyLevel();
    /// The level that was dealt and has not been entered; null when there is none.
    static const Record_WeeklyLevel* WaitingLevel();
    /// The wins in a row so far.
    static int ComboCount();
    /// The WeeklyLevel row being played, and the streak that it was started with.
    const std::string& EnterWeeklyLevelID() const { return mEnterWeeklyLevelId; }
    void SetEnterWeeklyLevelID(std::string id) { mEnterWeeklyLevelId = std::move(id); }
    int CurrentComboNumber() const { return mCurrentComboNumber; }
    void SetCurrentComboNumber(int streak) { mCurrentComboNumber = streak; }
    /// Spends the energy, counts the entry and stakes the streak.
    void EnterLevel();
    /// Refunds the energy, extends the streak and credits the gems. Answers them, the streak's bonus included.
    int WinLevel(int gems);
    int GetAdditionGem(int gems) const;
    void AddGem(int gems);
    void FailedReduceGrade();
    void HalfWayQuit(const ResultData& result);

    bool IsBoxOpen(int chest) const;
    void OpenBox(int chest);
    /// Journals the final rank of that round.
    static void SendWeeklyRank(const WeeklyInfo& round);
    /// The prize of a final rank from 1 to 5; none for another.
    static std::vector<AwardItem> RankPrize(int rank);
    /// Credits the prize that the record holds for that round and journals its rank, unless it has been paid. Answers
    /// whether it paid.
    static bool PayRankPrize(const WeeklyInfo& round);

private:
    std::optional<Energy> StoredEnergy() const override;
    void SaveRound() override { SaveUserData(); }
    /// Keeps the round's record in the user data and posts it.
    void SaveUserData();
    void ReadLoginData() override;
    void Join(const ActivityData& row) override;
    void OnRoundTick() override;

    static bool IsRanked(const std::string& roundId);
    static void OfferRankPrize();
    bool SetUpRound();
    void SetUpProgress();
    void SaveWeeklyABData();
    void PromoteIfDue();
    void RequestRivals();
    void OnRivals(bool succeeded, const std::string& data, std::int64_t serverTime);
    void RequestRank();
    void OnRank(bool succeeded, const std::string& data, std::int64_t serverTime);
    void EndRound(WeeklyInfo round);

    std::shared_ptr<WeeklyItem> mItem;
    std::unique_ptr<WeeklyInfo> mData;
    std::vector<RobotWeeklyItem> mRobotList;
    /// By grade, the levels that have not been dealt in this cycle.
    std::map<int, std::vector<std::string>> mGradeIds;
    bool mWasSetUp = false;
    std::int64_t mRivalsAskedAt = 0;
    int mTicksUntilRank = 0;
    std::string mEnterWeeklyLevelId;
    int mCurrentComboNumber = 0;
};

} // namespace vexa
