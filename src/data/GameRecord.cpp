/*
 * Maps the player's saved progress to and from JSON. Each Fields lists its struct's members once
 * for both reading and writing, and GameRecord's is the root from which the others are reached.
 * The quoted names are the stored format, so renaming one cuts existing saves off from that
 * member.
 */
#include "data/GameRecord.h"

#include "platform/base/JsonFields.h"
#include "platform/base/Text.h"

namespace vexa {

// GlobalData checks these types in stored entries: an ownNum held as the text "3" makes LoadData
// save the whole record again.
void PropItem::Fields(JsonFields& field) {
    field("propId", propId)("ownNum", ownNum);
}

void BuyItem::Fields(JsonFields& field) {
    field("itemId", itemId)("buyTimes", buyTimes)("lastBuyTime", lastBuyTime);
}

void AchiItem::Fields(JsonFields& field) {
    field("achiId", achiId)("step", step);
}

void PayProductItem::Fields(JsonFields& field) {
    field("id", id)("count", count);
}

void TaskItem::Fields(JsonFields& field) {
    field("ID", ID)("day", day)("value", value)("get_reward", get_reward)("reset_count", reset_count);
}

void WeeklyItem::Fields(JsonFields& field) {
    field("ID", ID)("grade", grade)("gemCount", gemCount)("openChest", openChest);
}

void WeeklyRankPrize::Fields(JsonFields& field) {
    field("ID", ID)("rank", rank)("paid", paid);
}

void ClearOneLifeInfo::Fields(JsonFields& field) {
    field("ID", ID)("vit", vit)("vitCoolEndTime", vitCoolEndTime);
    field("openChest", openChest)("phase", phase)("level_index", level_index);
}

void GiftCodeReward::Fields(JsonFields& field) {
    field("code", code)("lines", lines);
}

void TimeChestClaim::Fields(JsonFields& field) {
    field("chest", chest)("boxes", boxes)("opened", opened)("keys", keys);
}

// Dropping a name here makes records that still hold it look like a newer version's to GlobalData,
// which then refuses to load them.
void GameRecord::Fields(JsonFields& field) {
    field("coin", coin)("starData", starData)("getLevelChestData", getLevelChestData);
    field("propData", propData)("buyData", buyData)("ballData", ballData)("effectsData", effectsData);
    field("achiData", achiData)("weeklyData", weeklyData)("clearOneLifeData", clearOneLifeData);
    field("PayProducts", PayProducts)("task_list", task_list)("enterMaxLevel", enterMaxLevel);
    field("paySubscription", paySubscription)("firstPayWeekSubscriptionEndTime", firstPayWeekSubscriptionEndTime);
    field("SubscriptionGetAwardDay", SubscriptionGetAwardDay)("LastPayTime", LastPayTime)("CreateTime", CreateTime);
    field("BrickNum", BrickNum)("UsePropNum", UsePropNum)("BallShootNum", BallShootNum)("FirstPassNum", FirstPassNum);
    field("StarAwardStep", StarAwardStep)("LevelChestStep", LevelChestStep)("NickName", NickName)("Avatar", Avatar);
    field("weeklyRankPrize", weeklyRankPrize)("returnAwardAbsence", returnAwardAbsence);
    field("giftCodeReward", giftCodeReward)("continueOwed", continueOwed)("videosUncounted", videosUncounted);
    field("continueDiscounts", continueDiscounts)("continueDiscountTimes", continueDiscountTimes);
    field("timeChestClaim", timeChestClaim);
    // A null entry in the stored list would become a null pointer, and the task manager
    // dereferences its tasks unchecked.
    if (field.IsReading())
        std::erase(task_list, nullptr);
}

// None also when the stored text is not a number.
std::optional<std::int64_t> GameRecord::CreationTime() const {
    return CreateTime ? text::ParseInt64(*CreateTime) : std::nullopt;
}

} // namespace vexa
