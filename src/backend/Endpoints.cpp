#include "backend/Endpoints.h"

#include <algorithm>

#include <fmt/core.h>

#include "backend/Contest.h"
#include "backend/RecordCheck.h"
#include "backend/Refusal.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

constexpr Key kSignTimes{"signInfo", "signTimes"};
constexpr Key kLastSignTime{"signInfo", "lastSignTime"};
constexpr Key kSignVideo{"videos", "signVideo"};
constexpr Key kShopVideo{"videos", "shopVideo"};
constexpr Key kDiscountStep{"disCounts", "threeDiscounts"};
constexpr Key kVideosWatched{"afData", "lookRewardedVideoCount"};
constexpr Key kClassicBest{"classicMode", "bestScore"};
constexpr Key kMergeBest{"records", "shootMergeBestScore"};
constexpr Key kGiftStage{"activityData", "giftPackState"};
constexpr Key kGiftCycleStart{"activityData", "openGiftTime"};
constexpr Key kBankStep{"activityData", "pigRankStep"};
constexpr Key kBankCoins{"activityData", "pigCollectCoin"};
constexpr Key kStarCollect{"activityData", "starCollect"};
constexpr Key kWeeklyInfo{"activityData", "weeklyInfo"};

/// The game switches a feature off when its value is absent, so a new player has all of these. "0" is no round's id.
constexpr std::pair<Key, const char*> kStartingValues[] = {
    {kSignTimes, "0"},
    {kLastSignTime, "0"},
    {kVideosWatched, "0"},
    {kClassicBest, "0"},
    {kMergeBest, "0"},
    {kGiftStage, "-1"},
    {kGiftCycleStart, "0"},
    {kBankStep, "-1"},
    {kBankCoins, "0"},
    {kStarCollect, R"({"ID":"0","vit":0,"starts":[],"openChest":[],"vitCoolEndTime":0})"},
    {kWeeklyInfo, R"({"ID":"0","rank_num":-1,"vit":0,"vitCoolEndTime":0})"},
};

// What play reaches: energy a player could buy with coins, the stars of a level, a classic score far past the best of
// long play, the videos of many years.
constexpr std::int64_t kMostEnergy = 100;
constexpr std::int64_t kMostNodes = 100;
constexpr std::int64_t kMostRank = 1000;
constexpr std::int64_t kMostScore = 100'000'000;
constexpr std::int64_t kMostVideos = 1'000'000;
/// Each account keeps its latest orders, which is all that anybody looks up.
constexpr std::int64_t kOrdersKept = 256;

/// A moment that has come, give or take a device's clock.
std::int64_t TimeOf(const Call& call, std::string_view name) {
    return call.body.Number(name, 0, call.now + kMostAhead);
}

constexpr const char* kRatings = "rating";
constexpr const char* kOrders = "order";
constexpr const char* kRedemptions = "giftCode";

// The record and the journal.

std::optional<Round> FindContestRound(const Call& call, const std::string& id);

/// Null for anything that is not JSON.
Json ReadJson(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return nullptr;
    }
}

/// A round's id is kept as the text that SQLite's `->>` gave for it, whether it came as a number or a text.
std::string RoundId(const Json& id) {
    if (id.IsString())
        return id.AsString();
    return id.IsNumber() ? id.Dump() : "";
}

std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.IsInteger())
        return value.AsInt64();
    return value.IsString() ? text::ParseInt64(value.AsString()) : std::nullopt;
}

/// A round of the rules that has opened, and that the player may still have played in; none for an id that names
/// none, so that no account keeps rows for rounds that never were.
std::optional<Round> PlayedRound(const Call& call, const Json& id) {
    constexpr Millis kLongestAbsence = 28 * kDay;
    const std::optional<Round> round = FindContestRound(call, RoundId(id));
    if (!round || round->opens > call.now || round->closes < call.player.CreatedAt() - kLongestAbsence)
        return std::nullopt;
    return round;
}

/// Actions and records are stored as they come, so the contest takes a value only where it is of the right kind, and
/// only gems that play could have won by now: ten a minute since the round opened.
void NoteContestGems(const Call& call, const Json& weeklyData) {
    constexpr std::int64_t kGemsAMinute = 10;
    constexpr Millis kMinute = 60'000;
    const std::optional<Round> round = PlayedRound(call, weeklyData["ID"]);
    const std::optional<std::int64_t> gems = WholeNumber(weeklyData["gemCount"]);
    if (!round || !gems || *gems < 0)
        return;
    const std::int64_t reachable = (std::min(call.now, round->closes) - round->opens) / kMinute * kGemsAMinute;
    if (*gems <= std::min(reachable, Player::kMostContestGems))
        call.player.NoteContestGems(std::to_string(round->id), *gems);
}

void NoteContest(const Call& call, const std::string& key, const std::string& body) {
    if (key == "WeeklyData")
        NoteContestGems(call, ReadJson(body)["weeklyData"]);
    else if (key == "weeklyRankReward")
        if (const std::optional<Round> round = PlayedRound(call, ReadJson(body)["ID"]))
            call.player.NoteContestReward(std::to_string(round->id));
}

Json GetRecord(const Call& call) {
    const Player::Record record = call.player.LoadRecord();
    return Json::Object{
        {"record", record.text}, {"revision", record.revision}, {"writer", record.writer}, {"origin", record.origin}};
}

std::int64_t PutRecord(const Call& call) {
    const Player::Record stored = call.player.LoadRecord();
    if (!call.body.Has("record"))
        return stored.revision;
    const std::int64_t base = call.body.Number("revision", 0, Body::kTimeMax);
    const std::string& writer = call.body.Text("writer");
    const std::string& text = call.body.Text("record", Body::kAnyLength);
    CheckRecord(text, call.now);
    const std::int64_t save = call.body.Has("save") ? call.body.Number("save", 0, Body::kTimeMax) : -1;
    // A save of the writer's that is stored already, or was overtaken by a later one, comes from a request that its
    // sender gave up on and sent again. It must not undo the later save, and the sender has nothing to resolve.
    if (writer == stored.writer && save >= 0 && save <= stored.save)
        return stored.revision;
    const bool missedConfirmation = writer == stored.writer && base + 1 == stored.revision;
    if (base != stored.revision && !missedConfirmation)
        throw Refusal(Code::Conflict, "the record is at revision " + std::to_string(stored.revision));
    call.player.SaveRecord(text, base + 1, writer, save);
    NoteContestGems(call, ReadJson(text)["weeklyData"]);
    return base + 1;
}

Json Sync(const Call& call) {
    constexpr size_t kMaxActions = 1000;
    // Far more than the actions of many weeks' play; past it the oldest go, so that no account grows without end. With
    // the answers, the orders and the rest, an account stays within 16 MiB.
    constexpr std::int64_t kMostJournalBytes = 14 << 20;
    const Json::Array actions = call.body.List("actions", kMaxActions);
    for (const Json& item : actions) {
        const Body action(item);
        const std::string& key = action.Text("key");
        const std::string body = action.OptionalText("body", Body::kAnyLength);
        call.player.AddAction(action.Text("id"), key, body, call.now);
        // Noting a repeat again changes nothing.
        NoteContest(call, key, body);
    }
    call.player.TrimJournal(kMostJournalBytes);
    return Json::Object{{"revision", PutRecord(call)}};
}

/// Takes over the record of an early build, which kept it in a file; never over one that the account already has.
Json ImportRecord(const Call& call) {
    if (call.player.LoadRecord().revision != 0)
        return {};
    CheckRecord(call.body.Dump(), call.now);
    call.player.SaveRecord(call.body.Dump(), 1, "import");
    NoteContestGems(call, Json::Parse(call.body.Dump())["weeklyData"]);
    return {};
}

// The day's counters.

void RefillOnNewDay(const Call& call) {
    if (!call.player.BeginDay(call.now))
        return;
    for (const auto& [mainKey, values] : call.rules.daily)
        for (const auto& [name, value] : values)
            call.player.Set({mainKey.c_str(), name}, value);
}

/// Takes one use off a count of the day. A use dated on a day before the backend's (`usedAt`, fixed on the device
/// when the use was made, so a resend carries the same) belonged to a day whose counts were refilled since: it changes
/// nothing of today's. A use without a date counts for today.
Json UseOne(const Call& call, Key counter) {
    RefillOnNewDay(call);
    const bool usedToday = !call.body.Has("usedAt") || TimeOf(call, "usedAt") / kDay >= call.now / kDay;
    const std::int64_t left = std::max<std::int64_t>(call.player.GetNumber(counter) - (usedToday ? 1 : 0), 0);
    if (usedToday)
        call.player.Set(counter, left);
    return Json::Object{{"key", counter.name}, {"value", std::to_string(left)}};
}

Json DoVideo(const Call& call) {
    for (const Key& counter : {kSignVideo, kShopVideo})
        if (call.body.Text("key") == counter.name)
            return UseOne(call, counter);
    throw Refusal(Code::BadRequest, "no such video");
}

Json DoThreeDiscounts(const Call& call) {
    return UseOne(call, kDiscountStep);
}

/// A clock moved back reaches no day again: a day at or before the last one signed for is taken as signed.
bool HasSignedToday(const Call& call) {
    return call.player.GetNumber(kLastSignTime) / kDay >= call.now / kDay;
}

Json DoSign(const Call& call) {
    // The calendar has 91 days, after which its last week repeats.
    constexpr int kLastDay = 91;
    constexpr int kWeek = 7;
    call.body.Number("signIndex", 0, kLastDay + kWeek); // Must be there, but the count is the backend's.
    if (HasSignedToday(call))
        throw Refusal(Code::AlreadySigned, "already signed in today");
    const std::int64_t next = call.player.GetNumber(kSignTimes) + 1;
    const std::int64_t count = next < kLastDay + kWeek ? next : kLastDay;
    call.player.Set(kSignTimes, count);
    call.player.Set(kLastSignTime, call.now);
    return Json::Object{{"signTimes", count}, {"lastSignTime", call.now}};
}

// Live events.

Json ActivityData(const Call& call) {
    const std::string platform = call.body.OptionalText("platform");
    Json::Array rows;
    for (const EventRule& event : call.rules.events)
        for (const Round& round : event.RoundsAround(call.now))
            rows.push_back(Json::Object{{"id", rows.size() + 1},
                                        {"activityId", event.activityId},
                                        {"openTime", std::to_string(round.opens)},
                                        {"closeTime", std::to_string(round.closes)},
                                        {"platform", platform},
                                        {"confige", event.confige.Dump()},
                                        {"openNum", std::to_string(round.id)}});
    return rows;
}

Json StartGiftCycle(const Call& call) {
    call.player.Set(kGiftCycleStart, call.now);
    return call.now;
}

Json ChangeGiftStage(const Call& call) {
    constexpr std::int64_t kFinished = 5;
    const std::string& occasion = call.body.Text("curGiftState");
    const bool wasBought = occasion == "buyGiftState";
    if (!wasBought && occasion != "curGiftState")
        throw Refusal(Code::BadRequest, "curGiftState is neither curGiftState nor buyGiftState");
    const std::int64_t stage =
        std::min(std::max<std::int64_t>(call.player.GetNumber(kGiftStage), 1) + wasBought, kFinished);
    call.player.Set(kGiftStage, stage);
    StartGiftCycle(call);
    return std::to_string(stage);
}

/// The game starts the next cycle itself only if it happens to be running in the minute that one is due.
void RestartOverdueGiftCycle(const Call& call) {
    const EventRule* event = call.rules.FindEvent("giftpack");
    if (!event || !event->confige.IsArray())
        return;
    const Json stage = call.player.Get(kGiftStage).value_or("");
    const Millis age = call.now - call.player.GetNumber(kGiftCycleStart);
    for (const Json& pack : event->confige.Items())
        if (pack["ID"] == stage && age >= FromJson<Millis>(pack["showTime"]) + FromJson<Millis>(pack["reShowTime"]))
            StartGiftCycle(call);
}

/// The bank has no ceiling: it goes on filling past the most that a purchase pays, so the most that it holds is what a
/// first pass of every level could add at the richest rate of any of its packs.
std::int64_t MostBankCoins(const Rules& rules) {
    std::int64_t most = 0;
    if (const EventRule* bank = rules.FindEvent("bank"); bank && bank->confige.IsArray())
        for (const Json& pack : bank->confige.Items())
            for (const char* rate : {"oneStarCoin", "twoStarCoin", "threeStarCoin"})
                if (pack[rate].IsInteger())
                    most = std::max(most, pack[rate].AsInt64());
    return most * kCampaignLevels;
}

Json SaveBank(const Call& call) {
    call.player.Set(kBankStep, call.body.Text("pigRankStep"));
    call.player.Set(kBankCoins, call.body.Number("pigCollectCoin", 0, MostBankCoins(call.rules)));
    return {};
}

Json SaveStarCollect(const Call& call) {
    const Json progress = Json::Object{{"ID", call.body.Text("ID")},
                                       {"vit", call.body.Number("vit", 0, kMostEnergy)},
                                       {"starts", call.body.NumberList("starts", kMostNodes, 0, kMostStars)},
                                       {"openChest", call.body.NumberList("openChest", kMostNodes, 0, kMostNodes)},
                                       {"vitCoolEndTime", TimeOf(call, "vitCoolEndTime")}};
    call.player.Set(kStarCollect, progress.Dump());
    return {};
}

Json SaveWeeklyInfo(const Call& call) {
    const Json progress = Json::Object{{"ID", call.body.Text("ID")},
                                       {"rank_num", call.body.Number("rank_num", -1, kMostRank)},
                                       {"vit", call.body.Number("vit", 0, kMostEnergy)},
                                       {"vitCoolEndTime", TimeOf(call, "vitCoolEndTime")}};
    call.player.Set(kWeeklyInfo, progress.Dump());
    return {};
}

std::optional<Round> FindContestRound(const Call& call, const std::string& id) {
    const EventRule* event = call.rules.FindEvent("weekly");
    return event ? event->FindRound(id) : std::nullopt;
}

Contest ContestOf(const Call& call, const std::string& roundId) {
    const std::optional<Round> round = FindContestRound(call, roundId);
    if (!round)
        throw Refusal(Code::BadRequest, "no such round");
    return {call.rules.contest, call.player.Id(), *round};
}

int RankIn(const Call& call, const std::string& roundId, int gems) {
    return ContestOf(call, roundId).RankAt(call.now, gems);
}

Json GetRivals(const Call& call) {
    Json::Array rivals;
    for (const Contest::Rival& rival : ContestOf(call, call.body.Text("ID")).RivalsAt(call.now))
        rivals.push_back(
            Json::Object{{"id", rival.id}, {"stoneNum", rival.gems}, {"type", 0}, {"rank_num", rivals.size() + 1}});
    return rivals;
}

Json GetRank(const Call& call) {
    const std::string& roundId = call.body.Text("ID");
    return RankIn(call, roundId, call.player.StandingIn(roundId).gems);
}

/// Tells a player who was away when the round closed. The rank is never stored: the game's next save would erase it.
std::string WithFinalRank(const Call& call, const std::string& weeklyInfo) {
    Json info = Json::Parse(weeklyInfo);
    const std::string roundId = info["ID"].AsString();
    const std::optional<Round> round = FindContestRound(call, roundId);
    if (!round || round->closes > call.now)
        return info.Set("rank_num", -1).Dump();
    const Player::ContestStanding standing = call.player.StandingIn(roundId);
    return info.Set("rank_num", standing.isRewarded ? -1 : RankIn(call, roundId, standing.gems)).Dump();
}

// Gift codes, ratings, orders and records.

enum class GiftCodeState { Granted, Unknown, Expired, AlreadyRedeemed, UsedUp, NotYetValid };

GiftCodeState StateOf(const Call& call, const GiftCode* gift) {
    if (!gift)
        return GiftCodeState::Unknown;
    const Player::EntryCount redeemed = call.player.CountEntries(kRedemptions, gift->code);
    if (redeemed.isOwn)
        return GiftCodeState::AlreadyRedeemed;
    if (gift->validUntil && call.now >= *gift->validUntil)
        return GiftCodeState::Expired;
    if (gift->validFrom && call.now < *gift->validFrom)
        return GiftCodeState::NotYetValid;
    if (gift->maxUses && redeemed.players >= *gift->maxUses)
        return GiftCodeState::UsedUp;
    return GiftCodeState::Granted;
}

Json RedeemGiftCode(const Call& call) {
    const GiftCode* gift = call.rules.FindGiftCode(call.body.OptionalText("GiftKey", Body::kAnyLength));
    // Two players must not both take the last use of a code.
    if (gift && gift->maxUses)
        call.player.LockName(kRedemptions, gift->code);
    const GiftCodeState state = StateOf(call, gift);
    Json reward = Json::Array();
    if (state == GiftCodeState::Granted) {
        reward = ToJson(gift->reward);
        call.player.AddEntry(kRedemptions, gift->code, reward, call.now);
    }
    return Json::Object{{"state", int(state)}, {"reward", reward}};
}

Json SaveRating(const Call& call) {
    constexpr int kMaxStars = 5;
    constexpr size_t kMaxCommentBytes = 8192;
    const Json rating = Json::Object{{"stars", call.body.Number("starCount", 0, kMaxStars)},
                                     {"text", call.body.OptionalText("text", kMaxCommentBytes)},
                                     {"level", call.body.Number("MAXLevelIndex", 0, kCampaignLevels)},
                                     {"language", call.body.Number("currentLan", 0, kMostRank)}};
    call.player.AddEntry(kRatings, "", rating, call.now);
    return true;
}

Json HasRated(const Call& call) {
    return call.player.HasEntry(kRatings, "");
}

Json SaveOrder(const Call& call) {
    const Json order = Json::Object{{"productId", call.body.Text("productId")},
                                    {"originalTransactionId", call.body.OptionalText("originalTransactionId")}};
    call.player.AddEntry(kOrders, call.body.OptionalText("orderId"), order, call.now);
    call.player.TrimEntries(kOrders, kOrdersKept);
    return {};
}

Json SaveVideosWatched(const Call& call) {
    call.player.Set(kVideosWatched, call.body.Number("count", 0, kMostVideos));
    return {};
}

Json SaveClassicBest(const Call& call) {
    call.player.Set(kClassicBest, call.body.Number("bestScore", 0, kMostScore));
    return {};
}

/// The game keeps one score here; a key of any other name would only grow the player's data.
Json SaveNamedRecord(const Call& call) {
    if (call.body.Text("key") != kMergeBest.name)
        throw Refusal(Code::BadRequest, "no such record");
    const std::optional<std::int64_t> score = text::ParseInt64(call.body.Text("value"));
    if (!score || *score < 0 || *score > kMostScore)
        throw Refusal(Code::BadRequest, "value is not a score");
    call.player.Set(kMergeBest, *score);
    return {};
}

// The start of a day.

Values UserData(const Call& call) {
    Values values = call.player.AllValues();
    for (const auto& [key, value] : kStartingValues)
        values[key.main].try_emplace(std::string(key.name), value);
    for (const auto& [mainKey, settings] : call.rules.settings)
        values[mainKey].insert(settings.begin(), settings.end());
    values["UserBaseInfo"]["createTime"] = std::to_string(call.player.CreatedAt());
    values["signInfo"]["IfSign"] = HasSignedToday(call) ? "1" : "0";
    std::string& weeklyInfo = values[kWeeklyInfo.main][std::string(kWeeklyInfo.name)];
    weeklyInfo = WithFinalRank(call, weeklyInfo);
    return values;
}

Json DoLogin(const Call& call) {
    RefillOnNewDay(call);
    RestartOverdueGiftCycle(call);
    Json groups;
    for (const auto& [mainKey, values] : UserData(call)) {
        Json::Array entries;
        for (const auto& [key, value] : values)
            entries.push_back(Json::Object{{"key", key}, {"value", value}});
        groups.Set(mainKey, std::move(entries));
    }
    return groups;
}

Json GetTime(const Call& call) {
    return call.now;
}

using enum Endpoint::Kind;

constexpr Endpoint kEndpoints[] = {
    {"getRecord", GetRecord, Read},
    {"sync", Sync, Write},
    {"userData", ImportRecord, Repeatable},
    {"doLogin", DoLogin, Write, true},
    {"GetUnixTime", GetTime, Read},
    {"doSign", DoSign, Repeatable, true},
    {"doVideo", DoVideo, Repeatable, true},
    {"doThreeDiscounts", DoThreeDiscounts, Repeatable, true},
    {"activityData", ActivityData, Read},
    {"giftStateParameter", ChangeGiftStage, Repeatable, true},
    {"saveGiftTimePram", StartGiftCycle, Repeatable},
    {"savePigRankData", SaveBank, Repeatable},
    {"saveUserStarCollect", SaveStarCollect, Repeatable},
    {"saveUserWeeklyInfo", SaveWeeklyInfo, Repeatable},
    {"getRobotInfo", GetRivals, Read},
    {"getRankNumber", GetRank, Read},
    {"activityCode", RedeemGiftCode, Repeatable},
    {"saveEvaluation", SaveRating, Repeatable},
    {"hadSaveEvluation", HasRated, Read},
    {"savePayOrderID", SaveOrder, Repeatable},
    {"saveRewardedVideo", SaveVideosWatched, Repeatable},
    {"saveClassicBestScore", SaveClassicBest, Repeatable},
    {"saveSchedules", SaveNamedRecord, Repeatable},
};

} // namespace

const Endpoint* FindEndpoint(std::string_view name) {
    const auto found = std::ranges::find(kEndpoints, name, &Endpoint::name);
    return found == std::end(kEndpoints) ? nullptr : &*found;
}

} // namespace vexa::backend
