// The operations of GlobalData that read and change the player's record.
#include <numeric>
#include <optional>
#include <vector>

#include "config/CommonTools.h"
#include "data/ActionRecords.h"
#include "data/DailyTaskManager.h"
#include "data/GlobalData.h"
#include "data/KeyedList.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "net/ServerAPI.h"
#include "platform/base/Log.h"
#include "platform/engine/Prefs.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa {
namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Returns a reference into the list, so the caller can adjust the count further, but only until
// the list next changes. The sum stops at zero: 2 owned with num -5 leaves 0, not -3.
int& AddToCount(std::vector<PropItem>& props, std::string_view itemId, int num) {
    int& count = FindOrAppend(props, &PropItem::propId, itemId).ownNum;
    count = std::max(count + num, 0);
    return count;
}

/// The ball screens show a "new" mark on the balls in this list.
void MarkBallAsNew(const std::string& id) {
    const std::string marked = Prefs::GetString(PlayerKey::OpenBalls);
    // The ids are joined with commas, and the first one is stored alone so that the list has no
    // leading comma: "a", then "a,b". An id already in the list is appended again.
    Prefs::SetString(PlayerKey::OpenBalls, marked.empty() ? id : marked + ',' + id);
}

} // namespace

// Changes only the balance and what is shown; no journal entry is made here. RepayContinue, for
// example, has to follow it with SynCoin.
void GlobalData::AddCoin(int num) {
    Edit().coin += num;
    Announce(DataEvt::CoinChange);
    AnalyticsThinkingdata::Instance().SetRuby();
}

// Unlike AddCoin, this journals the change itself, as a negative difference: spending 50 sends
// diffCount -50. A caller that also used SynCoin would count the spending twice.
void GlobalData::ReduceCoin(int num, ConsumeWay way) {
    Edit().coin -= num;
    Announce(DataEvt::CoinChange);
    SynCoin(-num);
    AnalyticsThinkingdata::Instance().ConsumeCoin(way);
}

void GlobalData::SynCoin(int num) {
    SendAction(ABAddCoinData{.diffCount = num});
}

void GlobalData::PayForContinue(int num, ConsumeWay way) {
    ReduceCoin(num, way);
    std::optional<int>& owed = Edit().continueOwed;
    // Adds to what is already owed, so two continues in one level at 100 and 200 coins leave 300
    // to settle or repay.
    owed = owed.value_or(0) + num;
}

void GlobalData::SettleContinue() {
    // Both values are copied before the fields are reset, because the requests below are built
    // from them.
    const int discounts = Record().continueDiscounts.value_or(0);
    const std::vector<std::int64_t> times = Record().continueDiscountTimes.value_or(std::vector<std::int64_t>{});
    // Edit marks the record for saving, so it is called only when there is something to clear.
    // Settling with nothing held changes nothing and sends nothing.
    if (Record().continueOwed || Record().continueDiscounts || Record().continueDiscountTimes) {
        Edit().continueOwed.reset();
        Edit().continueDiscounts.reset();
        Edit().continueDiscountTimes.reset();
    }
    // One request goes out for each held step, oldest first. The count decides how many, not the
    // list of times: with 3 steps and 2 times, the third request is sent without setting usedAt.
    for (int step = 0; step < discounts; ++step) {
        HttpRequestSubThrDiscount request;
        if (size_t(step) < times.size())
            request.usedAt = times[size_t(step)];
        SendValue(ServerAPI::SubThrDiscount, request);
    }
}

void GlobalData::UseContinueDiscount() {
    // Coins still owed mean the continue may yet be paid back, so the step is only held here.
    // SettleContinue sends it later and RepayContinue drops it.
    if (Record().continueOwed) {
        std::optional<int>& held = Edit().continueDiscounts;
        held = held.value_or(0) + 1;
        std::optional<std::vector<std::int64_t>>& times = Edit().continueDiscountTimes;
        if (!times)
            times.emplace();
        // The time is taken now, when the step is used, since the request may be sent much later.
        // Count and list grow together, so that entry n is the time of step n.
        times->push_back(CommonTools::ServerNow());
    } else {
        HttpRequestSubThrDiscount request;
        request.usedAt = CommonTools::ServerNow();
        SendValue(ServerAPI::SubThrDiscount, request);
    }
}

void GlobalData::HoldUncountedVideo() {
    std::optional<int>& held = Edit().videosUncounted;
    held = held.value_or(0) + 1;
}

// Hands the number over once: it is copied, then cleared, so a second call returns 0 and no video
// is counted twice.
int GlobalData::TakeUncountedVideos() {
    const std::optional<int> held = Record().videosUncounted;
    if (!held)
        return 0;
    Edit().videosUncounted.reset();
    return *held;
}

void GlobalData::RepayContinue() {
    // A copy, because the field is cleared before the coins are added. Calling this again then
    // finds nothing owed and pays nothing.
    const std::optional<int> owed = Record().continueOwed;
    if (Record().continueDiscounts || Record().continueDiscountTimes) {
        // the backend never heard of them: the next continue costs as before, and its steps carry their own times
        Edit().continueDiscounts.reset();
        Edit().continueDiscountTimes.reset();
    }
    if (!owed)
        return;
    Edit().continueOwed.reset();
    if (*owed <= 0)
        return;
    Log::Info("paying back {} coins for a continue in a level that a kill cut short", *owed);
    AddCoin(*owed);
    // ReduceCoin had journalled the charge, so the repayment is journalled too: -100 at the
    // continue, +100 here.
    SynCoin(*owed);
}

const PropItem* GlobalData::GetProp(std::string_view itemId) {
    return FindByKey(AllProps(), &PropItem::propId, itemId);
}

int GlobalData::PropCount(std::string_view itemId) {
    const PropItem* prop = GetProp(itemId);
    return prop ? prop->ownNum : 0;
}

// Makes no journal entry. The caller sends one for the whole grant, as ReceiveProps does for its
// three items.
void GlobalData::AddProp(const std::string& itemId, int num) {
    AddToCount(Edit().propData, itemId, num);
    Announce(DataEvt::PropChange);
}

void GlobalData::ReduceProp(const std::string& itemId, int num) {
    const ABUseItemData action{.itemId = itemId, .useNum = num};
    GameRecord& record = Edit();
    PropItem* prop = FindByKey(record.propData, &PropItem::propId, itemId);
    // Decided before the subtraction: using the last one brings the count to 0, yet the use must
    // still be journalled. With none owned, only UsePropNum goes up.
    const bool owned = prop && prop->ownNum > 0;
    if (owned)
        prop->ownNum -= num;
    ++record.UsePropNum;
    Announce(DataEvt::PropChange);
    if (owned)
        SendAction(action);
}

// Coins are kept in their own field and not in the prop list, so they are handled first and leave
// early. Nothing here is journalled.
void GlobalData::ActivityCodeProp(const std::string& itemId, int num) {
    if (itemId == PropId::Coin) {
        Edit().coin += num;
        Announce(DataEvt::CoinChange);
        return;
    }
    const bool isSwitch = itemId == PropId::ADFree || itemId == PropId::GoldenAim;
    int& count = AddToCount(Edit().propData, itemId, num);
    // These two items are either owned or not, so a second grant has no further effect: 1 owned
    // plus 1 granted is cut back to 1. Writing through the reference changes the record itself.
    if (isSwitch)
        count = std::min(count, 1);

    // Tests whether the record has an entry for the item, not its count. Both checks run after a
    // grant of any prop, not just of these two.
    if (GetProp(PropId::ADFree))
        SDKManager::Instance().SetClearAD();
    if (GetProp(PropId::GoldenAim))
        SetUseGoldLine(isHaveProp(PropId::GoldenAim));
    Announce(DataEvt::PropChange);
}

void GlobalData::ReceiveProps() {
    const std::vector<AwardItem> welcome{{PropId::Lightning, 2}, {PropId::Missile, 1}, {PropId::CrossBoom, 1}};
    for (const AwardItem& item : welcome)
        AddProp(item.propId, item.propNum);
    SendAction(ABReplenishmentData{.addAward = welcome});
}

bool GlobalData::isHasBall(std::string_view ID) {
    return Contains(BallData(), ID);
}

// Only a ball not yet owned is added and journalled, and it is added first so that the journalled
// list includes it. The mark, the announcement and the analytics event follow for an owned ball as
// well.
void GlobalData::AddBall(const std::string& itemId, bool bMsg) {
    if (!isHasBall(itemId)) {
        Edit().ballData.push_back(itemId);
        if (bMsg)
            SendAction(ABBuyBallDate{.buyBallId = itemId, .ballsData = BallData()});
    }
    MarkBallAsNew(itemId);
    Announce(DataEvt::BallChange);
    AnalyticsThinkingdata::Instance().TrackBall(itemId);
}

bool GlobalData::HasBrokenEffect(std::string_view id) {
    return Contains(BrokenEffectDate(), id);
}

void GlobalData::AddBrickBrokenEffect(const std::string& id, bool bMsg) {
    if (!HasBrokenEffect(id)) {
        Edit().effectsData.push_back(id);
        if (bMsg)
            SendAction(ABBuyEffectData{.buyEffectId = id, .effectsData = BrokenEffectDate()});
    }
    Announce(DataEvt::BrickBrokenEffectChange);
}

// The list holds one entry per level reached, level n at index n - 1. A last entry of 0 stars is a
// level played but not passed, so it is still the next one: {3, 2} gives 3, {3, 0} gives 2, and an
// empty list gives 1.
int GlobalData::CurrentLevel() {
    const std::vector<int>& stars = Record().starData;
    const bool lastIsPassed = stars.empty() || stars.back() > 0;
    return static_cast<int>(stars.size()) + (lastIsPassed ? 1 : 0);
}

int GlobalData::Stars() {
    return std::reduce(Record().starData.begin(), Record().starData.end());
}

// Asking for 0 counts levels played without earning a star; levels not reached have no entry and
// are not counted.
int GlobalData::StarsNum(int num) {
    return static_cast<int>(std::ranges::count(Record().starData, num));
}

// Answers 0 for a level outside the list, which lets UpdateLevel treat all stars of a new level as
// gained.
int GlobalData::GetLevelStar(int level) {
    const std::vector<int>& stars = Record().starData;
    return level >= 1 && level <= std::ssize(stars) ? stars[level - 1] : 0;
}

void GlobalData::UpdateLevel(int level, int star, int /*score*/) {
    const auto reached = std::ssize(Record().starData);
    // With 3 levels in the list, level 4 is accepted as the next one and level 5 is ignored.
    if (level < 1 || level > reached + 1)
        return;

    // Must be worked out before the list changes, or the new result would be compared with itself.
    // A level going from 1 star to 3 gains 2, and a worse result gives a negative number.
    const int gained = star - GetLevelStar(level);
    if (level > reached) {
        Edit().starData.push_back(star); // announced below, with the stars it gained
        if (star > 0)
            SetFirstPassNum(FirstPassNum() + 1);
        Instance().subject.Notify<DataEvt::LevelFirstPass>(level, star);
    } else if (gained > 0) {
        Edit().starData[level - 1] = star;
    }
    // An equal or worse result ends here, as does a first result of 0 stars, which has by then
    // been stored and announced as LevelFirstPass.
    if (gained <= 0)
        return;

    DailyTaskManager::Instance().AddStars(gained);
    Announce(DataEvt::LevelChange);
    // The action counts levels from 0, and its star is the gain, not the result: level 2 improved
    // from 1 star to 3 sends level 1, star 2. The full list goes along, already updated.
    SendAction(ABLevelChangeData{.level = level - 1, .star = gained, .stars = Record().starData});
}

void GlobalData::OpenLevel(int star) {
    Edit().starData.push_back(star);
    Announce(DataEvt::LevelChange);
}

// With the list empty, CurrentLevel is 1 again and Stars is 0. Only level results are cleared;
// counters such as FirstPassNum stay.
void GlobalData::CloseLevel() {
    Edit().starData.clear();
    Announce(DataEvt::LevelChange);
}

const AchiItem* GlobalData::GetAchiItem(std::string_view achiId) {
    return FindByKey(Record().achiData, &AchiItem::achiId, achiId);
}

// The step replaces the old one, whereas AddBuyData adds to its count. The change comes before the
// action, which carries the whole list.
void GlobalData::UpdateAchi(const std::string& achiId, int step) {
    FindOrAppend(Edit().achiData, &AchiItem::achiId, achiId).step = step;
    Announce(DataEvt::AchiChange);
    SendAction(ABUnLockAchiData{.achiId = achiId, .step = step, .allAchi = Record().achiData, .ballData = BallData()});
}

const BuyItem* GlobalData::GetBuyData(std::string_view itemId) {
    return FindByKey(Record().buyData, &BuyItem::itemId, itemId);
}

void GlobalData::AddBuyData(const std::string& itemId, int times) {
    FindOrAppend(Edit().buyData, &BuyItem::itemId, itemId).buyTimes += times;
    Announce(DataEvt::BuyChange);
    SendAction(ABBuyItemData{.shopItemId = itemId, .buyData = Record().buyData});
}

int GlobalData::PayCount(std::string_view productId) {
    const PayProductItem* item = FindByKey(Record().PayProducts, &PayProductItem::id, productId);
    return item ? item->count : 0;
}

void GlobalData::AddPayProduct(const std::string& productId) {
    GameRecord& record = Edit();
    ++FindOrAppend(record.PayProducts, &PayProductItem::id, productId).count;
    // Set before the action is built, since the action carries this time together with the updated
    // counts.
    record.LastPayTime = CommonTools::ServerNow();
    SendAction(ABPayProductData{.buyData = record.PayProducts, .payTime = record.LastPayTime});
}

void GlobalData::SetStarAwardStep(int step) {
    Edit().StarAwardStep = step;
    SendAction(ABStarRewardData{.rewardStep = step});
}

void GlobalData::SetLevelChestStep(int step) {
    Edit().LevelChestStep = step;
    SendAction(ABLevelChestRewardData{.levelChestStep = step});
}

void GlobalData::SetNickName(const std::string& name) {
    Edit().NickName = name;
    // One action carries both name and avatar, so the one that did not change is read from the
    // record; it may still be unset. SetAvatar does the same the other way round.
    SendAction(ABAvatarAndNickNameData{.avatar = Record().Avatar, .nickName = name});
}

void GlobalData::SetAvatar(const std::string& spriteName) {
    Edit().Avatar = spriteName;
    SendAction(ABAvatarAndNickNameData{.avatar = spriteName, .nickName = Record().NickName});
}

void GlobalData::SetSubscriptionGetAwardDay(std::int64_t day) {
    Edit().SubscriptionGetAwardDay = day;
    SendAction(ABSubScriptionAward{.Last_Day = day});
}

void GlobalData::SetPaySubscription(int paid) {
    Edit().paySubscription = paid;
    SendAction(ABPaySubscription{.PaySubscription = paid});
}

void GlobalData::SetEnterMaxLevel(int level) {
    Edit().enterMaxLevel = level;
    SendAction(ABEnterMaxLevel{.enterMaxLevel = level});
}

void GlobalData::SetFirstPayWeekSubscriptionEndTime(std::int64_t time) {
    Edit().firstPayWeekSubscriptionEndTime = time;
    SendAction(ABFirstPayWeekSubscriptionEndTime{.FirstPayWeekSubscriptionEndTime = time});
}

void GlobalData::SetTaskRecord(const TaskList& tasks) {
    Edit().task_list = tasks;
    SendAction(ABTaskData{.task_list = tasks});
}

// Changes nothing in the record. It sends the ball list as it stands, so a ball granted by the
// sign-in has to be added before this call; the same holds for the gift and discount package
// actions.
void GlobalData::SendSignAction(int day) {
    SendAction(ABSignData{.signday = day, .ballData = BallData()});
}

void GlobalData::SendGiftAction(const std::string& productID, const std::string& ID) {
    SendAction(ABBuyGiftPacketData{.ID = ID, .ProductID = productID, .ballData = BallData()});
}

void GlobalData::SendOfferAction(const std::string& productID, const std::string& ID) {
    SendAction(ABExclusiveOfferDate{.id = ID, .ProductID = productID});
}

void GlobalData::SendDiscountPackageAction(const std::string& productID, const std::string& ID) {
    SendAction(ABDiscountPackageDate{.id = ID, .ProductID = productID, .ballData = BallData()});
}

} // namespace vexa
