#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RewardRecords.h"

namespace vexa {

class JsonFields;

/// How many of an item the player owns.
struct PropItem {
    std::string propId;
    int ownNum = 0;

    void Fields(JsonFields& field);
};

/// How often a shop row was bought.
struct BuyItem {
    std::string itemId;
    int buyTimes = 0;
    std::int64_t lastBuyTime = 0;

    void Fields(JsonFields& field);
};

/// The last goal that was claimed of an achievement.
struct AchiItem {
    std::string achiId;
    int step = 0;

    void Fields(JsonFields& field);
};

/// How often a Product row was bought in the store.
struct PayProductItem {
    std::string id;
    int count = 0;

    void Fields(JsonFields& field);
};

/// One daily task.
struct TaskItem {
    std::string ID;       // its DailyTask row
    std::int64_t day = 0; // the day it was drawn on
    int value = 0;        // progress, which may pass the goal
    bool get_reward = false;
    int reset_count = 0;

    void Fields(JsonFields& field);
};

/// The record, the task manager and the rows of the task screen all hold the same tasks.
using TaskList = std::vector<std::shared_ptr<TaskItem>>;

/// Progress in the weekly contest.
struct WeeklyItem {
    std::optional<std::string> ID; // the round it belongs to
    int grade = 0;
    int gemCount = 0;
    std::optional<std::vector<int>> openChest;

    void Fields(JsonFields& field);
};

/// A prize of the weekly contest's final ranking. The record holds it before the round counts as ranked, and marks
/// it paid in the same save that credits it, so that it is paid once however the game is closed.
struct WeeklyRankPrize {
    std::string ID; // the round it was won in
    int rank = 0;   // from 1
    bool paid = false;

    void Fields(JsonFields& field);
};

/// A gift code's reward that the backend has granted and the player has not taken yet. It is the player's from the
/// answer on: a game stopped while it is shown credits it at the next start.
struct GiftCodeReward {
    std::string code;
    std::vector<gift> lines;

    void Fields(JsonFields& field);
};

/// Progress in the one-life challenge.
struct ClearOneLifeInfo {
    std::optional<std::string> ID; // the round it belongs to
    int vit = 0;
    std::int64_t vitCoolEndTime = 0; // despite its name, when the running cooldown began
    std::optional<std::vector<int>> openChest;
    int phase = 0;
    int level_index = 0;

    void Fields(JsonFields& field);
};

/// A won time chest being claimed: its boxes as dealt, which are open and the keys left. It is kept until the player
/// ends the claim, so that a claim left or cut short goes on where it was and no box pays twice.
struct TimeChestClaim {
    int chest = 0;           // the band's row
    std::vector<int> boxes;  // the coins in each box, by its position
    std::vector<int> opened; // the positions of the boxes opened
    int keys = 0;

    void Fields(JsonFields& field);
};

/// The player's lasting progress, always saved whole as one JSON text. The member names are the stored names.
struct GameRecord {
    int coin = 0;
    std::vector<int> starData; // one entry for each level reached; 0 until it is passed
    std::vector<std::string> getLevelChestData;
    std::vector<PropItem> propData;
    std::vector<BuyItem> buyData;
    std::vector<std::string> ballData;
    std::vector<std::string> effectsData;
    std::vector<AchiItem> achiData;
    std::shared_ptr<WeeklyItem> weeklyData = std::make_shared<WeeklyItem>();
    std::shared_ptr<ClearOneLifeInfo> clearOneLifeData = std::make_shared<ClearOneLifeInfo>();
    std::vector<PayProductItem> PayProducts;
    TaskList task_list;
    int enterMaxLevel = 0; // the level of the last campaign result, not a maximum
    int paySubscription = 0;
    std::int64_t firstPayWeekSubscriptionEndTime = 0;
    std::int64_t SubscriptionGetAwardDay = 0;
    std::int64_t LastPayTime = 0;
    std::optional<std::string> CreateTime; // milliseconds, as text
    int BrickNum = 0;
    int UsePropNum = 0;
    int BallShootNum = 0; // volleys
    int FirstPassNum = 0;
    int StarAwardStep = 1; // the next one to claim
    int LevelChestStep = 1;
    std::optional<std::string> NickName;
    std::optional<std::string> Avatar;
    std::optional<WeeklyRankPrize> weeklyRankPrize; // the last one won
    /// When the absence that the last return reward paid for began, in milliseconds: one reward for each absence.
    std::optional<std::int64_t> returnAwardAbsence;
    std::optional<GiftCodeReward> giftCodeReward; // granted, not yet taken
    /// Coins paid to go on after a loss, in a level whose result is not booked yet: paid back at the next start, as a
    /// level cut short by a kill is not kept.
    std::optional<int> continueOwed;
    /// The continue's discount steps that those coins used: the backend hears of them once the result is booked, and a
    /// continue paid back never used them.
    std::optional<int> continueDiscounts;
    /// When each of those steps was used, on the game's clock, so that the backend takes it off that day's count. A
    /// record of an older game has fewer times than steps.
    std::optional<std::vector<std::int64_t>> continueDiscountTimes;
    /// Rewarded videos watched while the count kept with the user data was not known: added to it once it arrives.
    std::optional<int> videosUncounted;
    std::optional<TimeChestClaim> timeChestClaim;

    void Fields(JsonFields& field);

    /// When the account was made; none until the backend has said so.
    std::optional<std::int64_t> CreationTime() const;
};

} // namespace vexa
