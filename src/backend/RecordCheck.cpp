/*
 * Goes through a player's saved record and throws a Refusal at the first value that breaks a bound
 * or has the wrong type; returning normally is the only sign of approval, and nothing is altered.
 * CheckRecord parses the text once, then hands each known member to a Checker. Nested lists and
 * objects are walked by lambdas, which Checker calls only after it has tested the container around
 * them. Each failed test ends in Checker's Require, so the message wording and the reply code are
 * set in one place.
 */
#include "backend/RecordCheck.h"

#include <functional>

#include <fmt/core.h>

#include "backend/Body.h"
#include "backend/Player.h"
#include "backend/Refusal.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

constexpr std::int64_t kMostCoins = 1'000'000'000;
constexpr std::int64_t kMostOfAThing = 1'000'000;
// Serves both as the longest list and as the bound of small numbers such as a rank or a grade.
constexpr std::int64_t kMostItems = 1000;

/// Reads one record and throws at the first member that is not as the game writes it.
class Checker {
public:
    explicit Checker(Millis now) : mNow(now) {}

    // The order of the tests matters: text or a fraction has to fail IsInteger before AsInt64
    // reads it. Both ends belong to the range, so with `most` 3 the values 0 and 3 pass, while -1
    // and 4 are refused.
    void Number(const Json& value, std::int64_t most, const char* what) const {
        Require(value.IsNull() || (value.IsInteger() && value.AsInt64() >= 0 && value.AsInt64() <= most), what);
    }
    /// A moment that has come, give or take a device's clock.
    void Time(const Json& value, const char* what) const { Number(value, mNow + kMostAhead, what); }
    // The limit counts bytes, not letters, so a name outside ASCII reaches it sooner. A zero byte
    // inside the text is refused at any length.
    void Text(const Json& value, const char* what) const {
        Require(value.IsNull() || (value.IsString() && value.AsString().size() <= Body::kNameLength &&
                                   value.AsString().find('\0') == std::string::npos),
                what);
    }
    void Flag(const Json& value, const char* what) const { Require(value.IsNull() || value.IsBool(), what); }
    // `members` runs only for a real object, so the lambdas can look members up without testing
    // the type again. Members that no lambda asks for go unnoticed, which is how unknown ones
    // pass.
    void Object(const Json& value, const char* what, const std::function<void(const Json&)>& members) const {
        Require(value.IsNull() || value.IsObject(), what);
        if (value.IsObject())
            members(value);
    }
    // The length is tested before the first item is visited, so an overlong list costs no work per
    // item.
    void List(const Json& value, std::int64_t most, const char* what,
              const std::function<void(const Json&)>& each) const {
        Require(value.IsNull() || (value.IsArray() && std::int64_t(value.Items().size()) <= most), what);
        if (value.IsArray())
            for (const Json& item : value.Items())
                each(item);
    }
    // Number lets a null pass, so the items need a test of their own: null in place of the whole
    // list is accepted, but [1, null] is refused.
    void Numbers(const Json& value, std::int64_t count, std::int64_t most, const char* what) const {
        List(value, count, what, [&](const Json& item) {
            Require(!item.IsNull(), what);
            Number(item, most, what);
        });
    }
    // As in Numbers, a null item is refused, here because it is not a string.
    void Texts(const Json& value, std::int64_t count, const char* what) const {
        List(value, count, what, [&](const Json& item) {
            Require(item.IsString(), what);
            Text(item, what);
        });
    }

private:
    static void Require(bool holds, const char* what) {
        if (!holds)
            throw Refusal(Code::BadRequest,
                          fmt::format("the record's {} is out of range or not as the game writes it", what));
    }

    Millis mNow;
};

} // namespace

void CheckRecord(const std::string& text, Millis now) {
    // The game's record is an object. Other text is not the game's, and the account library keeps it as it is.
    if (!text::Trim(text).starts_with('{'))
        return;
    Json record;
    try {
        record = Json::Parse(text);
    } catch (const JsonError&) {
        // Turned into a Refusal so that text which opens like an object but does not parse gets
        // the same code as a bad member.
        throw Refusal(Code::BadRequest, "the record is not JSON, or has more after it");
    }
    const Checker check(now);
    // The return type is spelled out because a lambda without it would return a copy of the member
    // at each lookup.
    const auto of = [&](const char* name) -> const Json& { return record[name]; };
    check.Number(of("coin"), kMostCoins, "coin");
    // At most 3000 entries of 0 to 3 each: [3, 0, 2] passes and [3, 4] does not.
    check.Numbers(of("starData"), kCampaignLevels, kMostStars, "starData");
    check.Texts(of("getLevelChestData"), kCampaignLevels, "getLevelChestData");
    check.List(of("propData"), kMostItems, "propData", [&](const Json& prop) {
        check.Object(prop, "propData", [&](const Json& item) {
            check.Text(item["propId"], "propId");
            check.Number(item["ownNum"], kMostOfAThing, "ownNum");
        });
    });
    check.List(of("buyData"), kMostItems, "buyData", [&](const Json& buy) {
        check.Object(buy, "buyData", [&](const Json& item) {
            check.Text(item["itemId"], "itemId");
            check.Number(item["buyTimes"], kMostOfAThing, "buyTimes");
            // Any past moment from 0 on is accepted; ahead of `now`, 29 days pass and 31 do not.
            check.Time(item["lastBuyTime"], "lastBuyTime");
        });
    });
    check.Texts(of("ballData"), kMostItems, "ballData");
    check.Texts(of("effectsData"), kMostItems, "effectsData");
    check.List(of("achiData"), kMostItems, "achiData", [&](const Json& achievement) {
        check.Object(achievement, "achiData", [&](const Json& item) {
            check.Text(item["achiId"], "achiId");
            check.Number(item["step"], kMostOfAThing, "step");
        });
    });
    check.Object(of("weeklyData"), "weeklyData", [&](const Json& weekly) {
        check.Text(weekly["ID"], "weeklyData.ID");
        check.Number(weekly["grade"], kMostItems, "weeklyData.grade");
        // The bound leaves room: a level a minute for seven days at ten gems each makes 7 * 24 *
        // 60 * 10 = 100,800.
        check.Number(weekly["gemCount"], Player::kMostContestGems, "weeklyData.gemCount");
        check.Numbers(weekly["openChest"], kMostItems, kMostItems, "weeklyData.openChest");
    });
    check.Object(of("clearOneLifeData"), "clearOneLifeData", [&](const Json& oneLife) {
        check.Text(oneLife["ID"], "clearOneLifeData.ID");
        check.Number(oneLife["vit"], kMostItems, "clearOneLifeData.vit");
        check.Time(oneLife["vitCoolEndTime"], "clearOneLifeData.vitCoolEndTime");
        check.Numbers(oneLife["openChest"], kMostItems, kMostItems, "clearOneLifeData.openChest");
        check.Number(oneLife["phase"], kMostItems, "clearOneLifeData.phase");
        check.Number(oneLife["level_index"], kCampaignLevels, "clearOneLifeData.level_index");
    });
    check.List(of("PayProducts"), kMostItems, "PayProducts", [&](const Json& product) {
        check.Object(product, "PayProducts", [&](const Json& item) {
            check.Text(item["id"], "PayProducts.id");
            check.Number(item["count"], kMostOfAThing, "PayProducts.count");
        });
    });
    check.List(of("task_list"), kMostItems, "task_list", [&](const Json& task) {
        check.Object(task, "task_list", [&](const Json& item) {
            check.Text(item["ID"], "task_list.ID");
            // Held to a fixed limit rather than to `now`, so the backend's clock has no say in it.
            check.Number(item["day"], Body::kTimeMax, "task_list.day");
            check.Number(item["value"], Body::kIntMax, "task_list.value");
            check.Flag(item["get_reward"], "task_list.get_reward");
            check.Number(item["reset_count"], kMostOfAThing, "task_list.reset_count");
        });
    });
    check.Number(of("enterMaxLevel"), kCampaignLevels, "enterMaxLevel");
    check.Number(of("paySubscription"), Body::kIntMax, "paySubscription");
    // A subscription bought today may run for a year.
    constexpr Millis kLongestSubscription = 400 * kDay;
    // A term of 365 days, bought on a device whose clock runs the tolerated 30 days ahead, ends
    // 395 days from `now` and still fits in the 400.
    check.Number(of("firstPayWeekSubscriptionEndTime"), now + kLongestSubscription, "firstPayWeekSubscriptionEndTime");
    check.Number(of("SubscriptionGetAwardDay"), Body::kTimeMax, "SubscriptionGetAwardDay");
    check.Time(of("LastPayTime"), "LastPayTime");
    check.Text(of("CreateTime"), "CreateTime");
    // The same string picks the member and names it in the refusal.
    for (const char* count : {"BrickNum", "UsePropNum", "BallShootNum"})
        check.Number(of(count), Body::kIntMax, count);
    for (const char* step : {"FirstPassNum", "StarAwardStep", "LevelChestStep"})
        check.Number(of(step), kMostOfAThing, step);
    check.Text(of("NickName"), "NickName");
    check.Text(of("Avatar"), "Avatar");
    check.Object(of("weeklyRankPrize"), "weeklyRankPrize", [&](const Json& prize) {
        check.Text(prize["ID"], "weeklyRankPrize.ID");
        check.Number(prize["rank"], kMostItems, "weeklyRankPrize.rank");
        check.Flag(prize["paid"], "weeklyRankPrize.paid");
    });
}

} // namespace vexa::backend
