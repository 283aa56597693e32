/*
 * Describes, one struct per action, what a journal entry carries. kKey names the action, and
 * Fields() pairs each wire name with the member that holds its value. A sender fills the members
 * and hands the struct to GlobalData::SendAction. The texts in kKey and Fields() are what the
 * backend sees, so a struct can be renamed freely but those texts cannot. Three entries opt out of
 * the appended snapshot with kNoSnapshot.
 */
#pragma once

#include "config/AwardItem.h"
#include "data/GameRecord.h"
#include "platform/base/JsonFields.h"

// The entries of the action journal, which tells the backend of each meaningful change to the record.
// GlobalData::SendAction takes any of them and appends the player's coins and items, unless it says kNoSnapshot.
// The keys and member names are the wire format, misspellings and all.

namespace vexa {

// Coins, items and progress.

struct ABAddCoinData {
    // Static, so it belongs to the type: it takes no part in brace initialisation, and the first
    // value in the braces goes to the first ordinary member.
    static constexpr const char* kKey = "addCoin";
    int diffCount = 0;
    // Each call passes the wire name first and the member second. With several fields the calls
    // are chained, so a member left out of the chain is not written.
    void Fields(JsonFields& field) { field("diffCount", diffCount); }
};

struct ABUseItemData {
    static constexpr const char* kKey = "useItem";
    std::string itemId;
    int useNum = 0;
    void Fields(JsonFields& field) { field("itemId", itemId)("useNum", useNum); }
};

// star is what this result added, while stars is a list. A level that goes from 1 star to 3 has a
// star of 2.
struct ABLevelChangeData {
    static constexpr const char* kKey = "levelChange";
    int level = 0; // counted from 0
    int star = 0;  // stars gained
    int score = 0;
    std::vector<int> stars;
    // Optional, so that an entry without scores differs from one with an empty list.
    std::optional<std::vector<int>> scores{};
    void Fields(JsonFields& field) {
        field("level", level)("star", star)("score", score)("stars", stars)("scores", scores);
    }
};

struct ABEnterMaxLevel {
    // Here the key is the struct's own name, prefix included, and differs from the field name
    // inside the entry.
    static constexpr const char* kKey = "ABEnterMaxLevel";
    std::int64_t enterMaxLevel = 0;
    void Fields(JsonFields& field) { field("enterMaxLevel", enterMaxLevel); }
};

struct ABBuyBallDate {
    static constexpr const char* kKey = "buyBall";
    std::string buyBallId;
    std::vector<std::string> ballsData;
    // The list of balls goes out as ballsData here, as allBall in ABUnLockBallData and as ballData
    // in the reward entries. The names are part of the format, so they cannot be made uniform on
    // this side alone.
    void Fields(JsonFields& field) { field("buyBallId", buyBallId)("ballsData", ballsData); }
};

struct ABUnLockBallData {
    static constexpr const char* kKey = "unLockBall";
    std::string ballId;
    std::vector<std::string> allBall;
    void Fields(JsonFields& field) { field("ballId", ballId)("allBall", allBall); }
};

struct ABBuyEffectData {
    static constexpr const char* kKey = "buyEffect";
    std::string buyEffectId;
    std::vector<std::string> effectsData;
    void Fields(JsonFields& field) { field("buyEffectId", buyEffectId)("effectsData", effectsData); }
};

// Both members are optional, so an entry can carry a new nickname alone and leave the avatar
// unset, which is not the same as setting it to an empty string.
struct ABAvatarAndNickNameData {
    static constexpr const char* kKey = "avatarAndNickName";
    static constexpr bool kNoSnapshot = true;
    std::optional<std::string> avatar{};
    std::optional<std::string> nickName{};
    void Fields(JsonFields& field) { field("avatar", avatar)("nickName", nickName); }
};

// The counters bear the names of four AchiType values. PassLevelNum and AllStarNum have no field
// here.
struct ABAchiStatisticsData {
    static constexpr const char* kKey = "achiStatistics";
    int BrickNum = 0;
    int UsePropNum = 0;
    int BallShootNum = 0;
    int FirstPassNum = 0;
    void Fields(JsonFields& field) {
        field("BrickNum", BrickNum)("UsePropNum", UsePropNum)("BallShootNum", BallShootNum)("FirstPassNum",
                                                                                            FirstPassNum);
    }
};

struct ABTaskData {
    static constexpr const char* kKey = "TaskData";
    static constexpr bool kNoSnapshot = true;
    TaskList task_list;
    void Fields(JsonFields& field) { field("task_list", task_list); }
};

// Rewards.

struct ABUnLockAchiData {
    // Sends the step just unlocked together with the list of achievements, and balls as well,
    // since a step's award can contain one.
    static constexpr const char* kKey = "unLockAchi";
    std::string achiId;
    int step = 0;
    std::vector<AchiItem> allAchi;
    std::vector<std::string> ballData;
    void Fields(JsonFields& field) { field("achiId", achiId)("step", step)("allAchi", allAchi)("ballData", ballData); }
};

struct ABStarRewardData {
    static constexpr const char* kKey = "getstarreward";
    int rewardStep = 0;
    void Fields(JsonFields& field) { field("rewardStep", rewardStep); }
};

struct ABLevelChestRewardData {
    static constexpr const char* kKey = "getlevelchest";
    int levelChestStep = 0;
    void Fields(JsonFields& field) { field("levelChestStep", levelChestStep); }
};

struct ABDoubleAwardData {
    static constexpr const char* kKey = "doubleAward";
    // Only the first value is numbered, so SignVideo is 2 and LevelChest is 3. A new kind belongs
    // at the end, because one put in the middle would shift those after it.
    enum class Type { StarReward = 1, SignVideo, LevelChest };
    Type type = Type::StarReward;
    // Has a meaning only together with type: a day for SignVideo, a step for the other two.
    int awardKey = 0; // the step or day that was doubled
    void Fields(JsonFields& field) { field("type", type)("awardKey", awardKey); }
};

struct ABTaskAward {
    static constexpr const char* kKey = "taskReward";
    std::string ID;
    void Fields(JsonFields& field) { field("ID", ID); }
};

struct ABSignData {
    static constexpr const char* kKey = "sign";
    int signday = 0;
    std::vector<std::string> ballData;
    void Fields(JsonFields& field) { field("signday", signday)("ballData", ballData); }
};

struct ABReturnAwardData {
    static constexpr const char* kKey = "returnAward";
    // A single string and not a list of AwardItem as in ABReplenishmentData, so the sender has to
    // put the award into text first.
    std::string awardData;
    void Fields(JsonFields& field) { field("awardData", awardData); }
};

struct ABAddRewardData {
    // The key has nothing in common with the struct's name; search for doActivityCode when tracing
    // this entry.
    static constexpr const char* kKey = "doActivityCode";
    std::string activityCode;
    std::optional<std::vector<int>> level{};
    std::vector<int> stars;
    void Fields(JsonFields& field) { field("activityCode", activityCode)("level", level)("stars", stars); }
};

struct ABReplenishmentData {
    static constexpr const char* kKey = "replenishment";
    std::vector<AwardItem> addAward;
    // Left unset when the items are not tied to a product.
    std::optional<std::string> productId{};
    void Fields(JsonFields& field) { field("addAward", addAward)("productId", productId); }
};

// Purchases and subscriptions.

struct ABBuyItemData {
    static constexpr const char* kKey = "buyItem";
    std::string shopItemId;
    std::vector<BuyItem> buyData;
    void Fields(JsonFields& field) { field("shopItemId", shopItemId)("buyData", buyData); }
};

struct ABPayProductData {
    static constexpr const char* kKey = "PayProduct";
    std::vector<PayProductItem> buyData;
    // Kept in 64 bits, like the other times in this group, so it can exceed 2147483647, the limit
    // of a 32-bit int.
    std::int64_t payTime = 0;
    void Fields(JsonFields& field) { field("buyData", buyData)("payTime", payTime); }
};

struct ABBuyGiftPacketData {
    static constexpr const char* kKey = "buyGiftPacket";
    std::string ID;
    std::string ProductID;
    std::vector<std::string> ballData;
    void Fields(JsonFields& field) { field("ID", ID)("ProductID", ProductID)("ballData", ballData); }
};

struct ABExclusiveOfferDate {
    // The spelling is the one on the wire, so correcting it would send a different action name.
    static constexpr const char* kKey = "buyExcluseiveOffer";
    std::string id;
    std::string ProductID;
    // The first field is a lower-case id, as in ABDiscountPackageDate, while ABBuyGiftPacketData
    // writes ID. JSON names are case-sensitive, so the two are not interchangeable.
    void Fields(JsonFields& field) { field("id", id)("ProductID", ProductID); }
};

struct ABDiscountPackageDate {
    static constexpr const char* kKey = "buyDiscountPackage";
    std::string id;
    std::string ProductID;
    std::vector<std::string> ballData;
    void Fields(JsonFields& field) { field("id", id)("ProductID", ProductID)("ballData", ballData); }
};

struct ABSubScriptionAward {
    static constexpr const char* kKey = "subScriptionReward";
    std::int64_t Last_Day = 0;
    void Fields(JsonFields& field) { field("Last_Day", Last_Day); }
};

struct ABPaySubscription {
    static constexpr const char* kKey = "ABPaySubscription";
    std::int64_t PaySubscription = 0;
    void Fields(JsonFields& field) { field("PaySubscription", PaySubscription); }
};

struct ABFirstPayWeekSubscriptionEndTime {
    static constexpr const char* kKey = "ABFirstPayWeekSubscriptionEndTime";
    std::int64_t FirstPayWeekSubscriptionEndTime = 0;
    void Fields(JsonFields& field) { field("FirstPayWeekSubscriptionEndTime", FirstPayWeekSubscriptionEndTime); }
};

// Live events.

struct ABStarCollectReward {
    static constexpr const char* kKey = "starCollectReward";
    std::string ID;
    void Fields(JsonFields& field) { field("ID", ID); }
};

struct ABWeeklyCollectReward {
    static constexpr const char* kKey = "weeklyCollectReward";
    std::string ID;
    void Fields(JsonFields& field) { field("ID", ID); }
};

struct ABWeeklyRankReward {
    static constexpr const char* kKey = "weeklyRankReward";
    std::string ID;
    // The rank travels as text, so a number has to be converted before it is stored here.
    std::string rank;
    void Fields(JsonFields& field) { field("ID", ID)("rank", rank); }
};

struct ABWeeklyData {
    static constexpr const char* kKey = "WeeklyData";
    // Shares the WeeklyItem with whoever else holds it and makes no copy. Changes made to the item
    // before the entry is written will show up in it. The pointer is null until it is set.
    std::shared_ptr<WeeklyItem> weeklyData;
    void Fields(JsonFields& field) { field("weeklyData", weeklyData); }
};

struct ABClearOneLifeReward {
    static constexpr const char* kKey = "clearOneLifeReward";
    std::string ID;
    void Fields(JsonFields& field) { field("ID", ID); }
};

struct ABClearOneLifeData {
    static constexpr const char* kKey = "ClearOneLifeData";
    // The entry goes out without the player's coins and items, so it cannot be used to bring those
    // up to date.
    static constexpr bool kNoSnapshot = true;
    // Shared like the weekly data above: copying the entry copies the pointer, not the
    // ClearOneLifeInfo.
    std::shared_ptr<ClearOneLifeInfo> clearOneLifeData;
    void Fields(JsonFields& field) { field("clearOneLifeData", clearOneLifeData); }
};

} // namespace vexa
