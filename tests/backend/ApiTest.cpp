/*
 * Drives the backend through Api::Handle as a client would: a request carries an endpoint, a user
 * id, a token and a JSON body, and the answer is an envelope whose data is JSON text of its own.
 * The fixture keeps a clock that tests move by hand and the identity of the last login, which its
 * helpers send along. The parameterised tests run on SQLite and on PostgreSQL; the rest reopen,
 * damage or share a store. Code 0 means taken, -2 a malformed request, -999 a wrong identity and
 * -1000 that the backend cannot take it now; positive codes are refusals such as a stale revision.
 */
#include "backend/Api.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <span>
#include <thread>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "backend/Player.h"
#include "backend/TestStore.h"
#include "platform/base/Database.h"
#include "platform/base/Text.h"
#include "support/TempFolder.h"

namespace vexa::backend {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

// Noon UTC of a Monday in milliseconds: 1,780,315,200 s is 20,605.5 days after the epoch. Tests
// count on the half day, since the next midnight is exactly 12 * kHour away.
constexpr Millis kMondayNoon = 1'780'315'200'000;

// The shipped rules with three codes that cover the borders of a code's validity at kMondayNoon.
// "Once" can be used a single time by anyone, "Old" ends at that very millisecond and "Soon"
// begins one millisecond later, so moving the fixture's starting time changes what the gift code
// test sees.
Rules RulesWithGiftCodes() {
    const Json reward = Json::Parse(R"([{"itemid":"1001","value":500,"commond":""}])");
    Json rules = Json::Parse(Rules::ShippedText());
    rules.Set("giftCodes", Json::Array{Json::Object{{"code", "Once"}, {"reward", reward}, {"maxUses", 1}},
                                       Json::Object{{"code", "Old"}, {"validUntil", kMondayNoon}},
                                       Json::Object{{"code", "Soon"}, {"validFrom", kMondayNoon + 1}}});
    return Rules::Parse(rules.Dump());
}

// A base class rather than a member, so that the folder exists before any member of Backend opens
// a file in it and is removed only after all of them, including those of derived fixtures, have
// closed theirs.
struct DatabaseFolder {
    TempFolder folder;
};

// Each test gets its own store, Api and logged-in player. The helpers send whatever userId and
// token hold at the time, so a test switches players by calling LogIn or by assigning both fields
// together.
class Backend : protected DatabaseFolder, private TestStore, public testing::TestWithParam<StoreKind> {
protected:
    /// The store of the test's parameter.
    Backend() : Backend(GetParam()) {}

    // Takes the kind directly for fixtures that run under TEST_F, where GetParam has no parameter
    // to return. An empty Address() makes the path a file in the temporary folder, otherwise the
    // address itself names the database. The clock is passed as a lambda that reads the field, so
    // a change of now takes effect at the next request.
    explicit Backend(StoreKind kind)
        : TestStore(kind), mKind(kind),
          mPath(Address().empty() ? folder.File("backend.db") : Address()), api{mPath, RulesWithGiftCodes(),
                                                                                [this] { return now; }, false, 2} {
        LogIn("first device");
    }

    /// The first number that the query finds in the database, which it is given the player's id for.
    std::int64_t Count(const char* sql) {
        // Opens a second connection of its own, so it sees only what the backend has committed,
        // not what a request answered from memory.
        const std::unique_ptr<Store> store = Store::IsPostgresUrl(mPath)
                                                 ? Store::OpenPostgres(mPath)
                                                 : Store::OnSqlite(std::make_unique<Database>(mPath, ""));
        // The id is bound to the single placeholder that each query must have. A query without a
        // row gives -1, which differs from a count of 0.
        auto row = store->Query(sql, text::ParseInt64(userId).value_or(0));
        return row.Next() ? row.Int(0) : -1;
    }

    // GoogleTest runs this after the constructor, which by then has opened the Api and logged in.
    // Skipping must happen here because GTEST_SKIP returns from the function it stands in, and a
    // skip in SetUp keeps the test body from running.
    void SetUp() override {
        if (IsMissing(mKind))
            GTEST_SKIP() << "no PostgreSQL server: scripts/test starts one and names it in VEXA_TEST_POSTGRES";
    }

    // Logging in again with the same device returns the same user but a new token and voids the
    // old one. A test that still needs the previous identity has to copy userId and token before
    // this overwrites them.
    void LogIn(const std::string& device) {
        const Json identity = Ask("deviceLogin", Json(Json::Object{{"deviceId", device}}).Dump());
        userId = identity["userId"].AsString();
        token = identity["token"].AsString();
    }

    // For requests that are expected to fail, or where only acceptance matters: it returns the
    // code and neither throws nor looks at the data.
    int CodeOf(const std::string& endpoint, const std::string& body = "") {
        return api.Handle({endpoint, userId, token, body})["code"].AsInt();
    }

    // For requests that must succeed. Any code but 0 throws with the whole envelope as the
    // message, which GoogleTest reports as a failure of the test, so callers can use the result
    // without checking it.
    Json Ask(const std::string& endpoint, const std::string& body = "") {
        const Json envelope = api.Handle({endpoint, userId, token, body});
        EXPECT_EQ(envelope["time"].AsInt64(), now);
        if (envelope["code"].AsInt() != 0)
            throw std::runtime_error(envelope.Dump());
        // The payload is a string within the envelope, hence this second parse.
        return Json::Parse(envelope["data"].AsString());
    }

    // Finds one stored value in the lists that doLogin returns, grouped by main key. A missing
    // entry gives "absent" instead of an error, so a comparison fails with a readable message.
    std::string Value(std::string_view mainKey, const char* key) {
        // This is a real request and may write: it brings the day's counts and expired cycles up
        // to now. Reading a value therefore also applies what is due at the current clock.
        const Json userData = Ask("doLogin");
        for (const Json& entry : userData[mainKey].Items())
            if (entry["key"] == key)
                return entry["value"].AsString();
        return "absent";
    }

    // The rounds of one event in the order in which the backend lists them; callers rely on the
    // current or last opened round coming first and the next one second.
    std::vector<Round> Schedule(const char* activityId) {
        // The backend sends these numbers as text. One that does not parse throws from value()
        // instead of passing as 0.
        const auto number = [](const Json& value) { return text::ParseInt64(value.AsString()).value(); };
        const Json rows = Ask("activityData", R"({"platform":"Android","code":"1"})");
        std::vector<Round> rounds;
        for (const Json& row : rows.Items())
            if (row["activityId"] == activityId)
                rounds.push_back({number(row["openNum"]), number(row["openTime"]), number(row["closeTime"])});
        return rounds;
    }

    // Sends a single action through sync, without a record, and throws if the sync is refused. An
    // accepted action may still have no effect on the contest, which several tests check
    // afterwards.
    void Journal(const std::string& key, const std::string& body) {
        // The id is made of the key and the body, and the journal keeps an id once. Calling this
        // twice with the same arguments therefore counts as one action sent again, not as two.
        const Json action = Json::Object{{"id", key + body}, {"key", key}, {"body", body}};
        Ask("sync", Json(Json::Object{{"actions", Json::Array{action}}}).Dump());
    }

    const StoreKind mKind;
    const std::string mPath;
    // Members are initialised in the order of declaration, so mPath and now must stand before api:
    // its constructor takes the path and may already ask the clock.
    Millis now = kMondayNoon;
    Api api;
    std::string userId;
    std::string token;
};

// Checks the defaults before the player has done anything. Values are compared as text because the
// login returns them so, even the numbers.
TEST_P(Backend, GivesANewPlayerEveryValueThatAFeatureNeedsToStart) {
    const std::tuple<const char*, const char*, std::string> expected[] = {
        {"signInfo", "signTimes", "0"},
        {"signInfo", "lastSignTime", "0"},
        {"signInfo", "IfSign", "0"},
        {"videos", "signVideo", "1"},
        {"videos", "shopVideo", "5"},
        {"disCounts", "threeDiscounts", "4"},
        {"afData", "lookRewardedVideoCount", "0"},
        {"UserBaseInfo", "createTime", std::to_string(kMondayNoon)},
        {"activityData", "giftPackState", "-1"},
        {"activityData", "pigRankStep", "-1"},
        {"activityData", "pigCollectCoin", "0"},
        {"weeklyConfig", "comboAddition", "10"},
    };
    for (const auto& [mainKey, key, value] : expected)
        EXPECT_EQ(Value(mainKey, key), value) << key;
    // These two values are JSON documents stored as text, so they are parsed and only the field
    // that matters is compared.
    EXPECT_EQ(Json::Parse(Value("activityData", "starCollect"))["ID"], "0");
    EXPECT_EQ(Json::Parse(Value("activityData", "weeklyInfo"))["rank_num"], -1);
}

TEST_P(Backend, LetsATokenActOnlyForItsOwnUserAndOnlyUntilTheNextLogin) {
    // Copies, since LogIn overwrites both fields.
    const auto [firstUser, firstToken] = std::pair(userId, token);
    LogIn("second device");
    EXPECT_EQ(api.Handle({"doLogin", firstUser, token})["code"], -999);
    EXPECT_EQ(api.Handle({"doLogin", firstUser, ""})["code"], -999);
    // The token is genuine here and only the id is wrong, so the refusal shows that the id must
    // match as a whole and is not read up to its first non-digit.
    EXPECT_EQ(api.Handle({"doLogin", "1 OR 1=1", firstToken})["code"], -999);

    // The body names the first user while the token is the second one's. The evaluation must go to
    // the second player, as the answers before and after the next login show.
    Ask("saveEvaluation", R"({"userId":")" + firstUser + R"(","starCount":4,"MAXLevelIndex":9,"currentLan":1})");
    EXPECT_EQ(Ask("hadSaveEvluation"), true);

    LogIn("first device");
    EXPECT_EQ(userId, firstUser);
    EXPECT_EQ(Ask("hadSaveEvluation"), false);
    EXPECT_EQ(api.Handle({"doLogin", firstUser, firstToken})["code"], -999);
}

// Comparing the whole login data before and after proves that no request was applied in part, for
// example by storing the first of two fields before the second was found wrong.
TEST_P(Backend, RefusesMalformedRequestsAndChangesNothing) {
    const Json before = Ask("doLogin");
    const std::pair<const char*, const char*> requests[] = {
        {"noSuchThing", "{}"},
        {"doSign", "{"},
        {"doSign", "[]"},
        {"doSign", R"({"signIndex":"one"})"},
        {"doVideo", R"({"key":"maxVit"})"},
        {"savePigRankData", R"({"pigRankStep":"2","pigCollectCoin":-5})"},
        {"saveUserStarCollect", R"({"ID":"1","vit":1,"starts":[{}],"vitCoolEndTime":0})"},
        {"saveClassicBestScore", R"({"bestScore":99999999999})"},
        {"giftStateParameter", R"({"curGiftState":"5"})"},
        {"getRobotInfo", R"({"ID":"-1"})"},
        {"deviceLogin", R"({"deviceId":""})"},
        // Values that no play reaches.
        {"savePigRankData", R"({"pigRankStep":"2","pigCollectCoin":2147483647})"},
        {"saveClassicBestScore", R"({"bestScore":2147483647})"},
        {"saveRewardedVideo", R"({"count":2147483647})"},
        {"saveUserStarCollect", R"({"ID":"1","vit":2147483647,"starts":[],"openChest":[],"vitCoolEndTime":0})"},
        {"saveUserStarCollect",
         R"({"ID":"1","vit":1,"starts":[4611686018427387904],"openChest":[],"vitCoolEndTime":0})"},
        {"saveUserWeeklyInfo", R"({"ID":"3","rank_num":-1,"vit":2,"vitCoolEndTime":4611686018427387904})"},
        {"saveSchedules", R"({"key":"invented","value":"120"})"},
        {"saveSchedules", R"({"key":"shootMergeBestScore","value":"a lot"})"},
        // A NUL, which one store would cut the text at.
        {"savePigRankData", R"({"pigRankStep":"2\u0000x","pigCollectCoin":3})"},
        {"saveUserWeeklyInfo", R"({"ID":"3\u0000","rank_num":-1,"vit":2,"vitCoolEndTime":0})"},
    };
    for (const auto& [endpoint, body] : requests)
        EXPECT_EQ(CodeOf(endpoint, body), -2) << endpoint << body;
    EXPECT_EQ(Ask("doLogin"), before);
}

TEST_P(Backend, KeepsABankFilledPastWhatAPurchasePays) {
    // The bank has no ceiling: a player who never buys it goes on filling it, far past the largest pack's 5,400.
    EXPECT_EQ(CodeOf("savePigRankData", R"({"pigRankStep":"1","pigCollectCoin":9000})"), 0);
    EXPECT_EQ(Value("activityData", "pigCollectCoin"), "9000");
}

// A record is taken when its base equals the stored revision, and then moves it on by one. The
// writer's name tells a repeat from a conflict: after "a" made revision 1 from base 0, "a" with
// base 0 is a repeat and gets 0, while "b" with base 0 gets 1.
TEST_P(Backend, TakesARecordOnlyOnTopOfTheRevisionItBuildsOn) {
    const auto put = [this](const char* record, int base, const char* writer) {
        return CodeOf("sync", Json(Json::Object{{"record", record}, {"revision", base}, {"writer", writer}}).Dump());
    };
    EXPECT_EQ(put("first", 0, "a"), 0);
    EXPECT_EQ(put("sent again, the confirmation having been lost", 0, "a"), 0);
    EXPECT_EQ(put("from elsewhere", 0, "b"), 1);
    // Base 1 is accepted here, which also shows that the repeated send above did not raise the
    // revision a second time.
    EXPECT_EQ(put("second", 1, "b"), 0);
    EXPECT_EQ(put("stale", 1, "a"), 1);
    EXPECT_EQ(Ask("getRecord")["record"], "second");
}

// Each bad record is sent through both ways in, sync and userData, since a check on only one of
// them would leave the other open. The cases cover wrong types, negative and oversized numbers,
// trailing text and a NUL.
TEST_P(Backend, RefusesARecordWithWhatNoPlayCouldReach) {
    const auto put = [this](const std::string& record) {
        return CodeOf("sync", Json(Json::Object{{"record", record}, {"revision", 0}, {"writer", "a"}}).Dump());
    };
    const char* refused[] = {
        R"({"coin":2147483647})",
        R"({"coin":-1})",
        R"({"coin":"5"})",
        R"({"coin":10,"weeklyData":{"ID":"5","gemCount":99999999}})",
        R"({"coin":10,"weeklyData":{"ID":"5","gemCount":-3}})",
        R"({"coin":10,"propData":[{"propId":"1003","ownNum":-2}]})",
        R"({"coin":10,"propData":{"1003":{"ownNum":99999999}}})",
        R"({"coin":10} and more)",
        R"({"enterMaxLevel":1000000000})",
        R"({"starData":[3,3,4]})",
        R"({"clearOneLifeData":{"vitCoolEndTime":4611686018427387904}})",
        R"({"LastPayTime":-1})",
        R"({"task_list":[{"ID":"1","get_reward":1}]})",
        R"({"NickName":"a\u0000b"})",
    };
    for (const char* record : refused) {
        EXPECT_EQ(put(record), -2) << record;
        EXPECT_EQ(CodeOf("userData", record), -2) << record;
    }
    Json::Array stars(100'000, Json(3));
    EXPECT_EQ(put(Json(Json::Object{{"starData", stars}}).Dump()), -2) << "more levels than the campaign has";
    // Still revision 0: none of the refused records was stored.
    EXPECT_EQ(Ask("getRecord")["revision"], 0);
    // The counterpart with plausible values in the same fields. It also holds a field that the
    // backend does not know, "new", which must not lead to a refusal, or a newer game could not
    // save.
    EXPECT_EQ(put(R"({"coin":1200,"weeklyData":{"ID":"5","gemCount":300},"propData":[{"ownNum":2}],"starData":[3,1,0],)"
                  R"("clearOneLifeData":{"vitCoolEndTime":1780315200000},"task_list":[{"get_reward":true}],"new":{}})"),
              0);
}

TEST_P(Backend, LimitsHowFastOneAddressMakesAccountsAndTriesGiftCodes) {
    // Passes its own empty identity and a chosen address, so the fixture's player stays logged in
    // for the gift code half of the test.
    const auto logIn = [this](const std::string& device, const char* address) {
        const std::string body = Json(Json::Object{{"deviceId", device}}).Dump();
        return api.Handle({"deviceLogin", "", "", body, address})["code"].AsInt();
    };
    int made = 0;
    // The bound of 1000 ends the loop if nothing limits it; the check below then fails instead of
    // the test running forever.
    while (made < 1000 && logIn("script " + std::to_string(made), "10.0.0.1") == 0)
        ++made;
    EXPECT_LT(made, 100);
    EXPECT_EQ(logIn("script 0", "10.0.0.1"), 0) << "an account that exists may always log in";
    EXPECT_EQ(logIn("a neighbour", "10.0.0.2"), 0);
    now += kHour;
    EXPECT_EQ(logIn("script next hour", "10.0.0.1"), 0);

    // An unknown gift code is still answered with code 0, its refusal being a state within the
    // data. A code other than 0 therefore means that the limit was reached.
    const auto tryCode = [this](int n) {
        return api
            .Handle({"activityCode", userId, token, fmt::format(R"({{"GiftKey":"GUESS{}"}})", n), "10.0.0.3"})["code"]
            .AsInt();
    };
    int tried = 0;
    while (tried < 1000 && tryCode(tried) == 0)
        ++tried;
    EXPECT_LT(tried, 100);
    // An hour later the same address may try again, so the limit is a rate and not a lasting ban.
    now += kHour;
    EXPECT_EQ(tryCode(tried), 0);
}

// Save numbers order the saves of one writer. A save that is not newer than the last one taken is
// answered with success and the current revision but leaves the record alone, so a late request
// cannot bring back older progress and its sender learns where to go on.
TEST_P(Backend, KeepsAWritersLaterSaveWhenAnEarlierOneIsProcessedAfterIt) {
    const auto put = [this](const char* record, int base, const char* writer, int save) {
        const Json body = Json::Object{{"record", record}, {"revision", base}, {"writer", writer}, {"save", save}};
        const Json envelope = api.Handle({"sync", userId, token, body.Dump()});
        // The revision is read only on success; a refusal gives a null Json, so the pair compares
        // unequal to any expected revision.
        return std::pair(envelope["code"].AsInt(),
                         envelope["code"] == 0 ? Json::Parse(envelope["data"].AsString())["revision"] : Json());
    };
    ASSERT_EQ(put("first", 0, "a", 1), std::pair(0, Json(1)));
    // The sync of save 2 waits; its sender gives up on it and sends save 3 on the same revision, which goes first.
    ASSERT_EQ(put("third", 1, "a", 3), std::pair(0, Json(2)));
    // Save 2 arrives after save 3 of the same base. It gets revision 2, the one that save 3 made,
    // and the record stays "third".
    EXPECT_EQ(put("second", 1, "a", 2), std::pair(0, Json(2)));
    EXPECT_EQ(put("third", 1, "a", 3), std::pair(0, Json(2)));
    EXPECT_EQ(put("first", 0, "a", 1), std::pair(0, Json(2)));
    EXPECT_EQ(Ask("getRecord")["record"], "third");

    // Another writer's count is not this one's.
    EXPECT_EQ(put("from elsewhere", 1, "b", 1).first, 1);
    // Base 2 is current and save 4 is newer than 3, so this makes revision 3. The refused write of
    // "b" in between has changed nothing.
    EXPECT_EQ(put("fourth", 2, "a", 4), std::pair(0, Json(3)));
    EXPECT_EQ(Ask("getRecord")["record"], "fourth");
}

// The count rises by one a day up to 97 and then goes back to 91, so the last seven days, 91 to
// 97, repeat. With 99 sign-ins the final four are 96, 97, 91 and 92.
TEST_P(Backend, SignsOnceADayAndRepeatsTheLastWeekOfTheCalendar) {
    std::vector<int> counts;
    for (int day = 0; day < 99; ++day, now += kDay) {
        ASSERT_EQ(Value("signInfo", "IfSign"), "0");
        counts.push_back(Ask("doSign", R"({"signIndex":1})")["signTimes"].AsInt());
        // Once signed, the flag is no longer "0" and a second sign-in on the same day is refused;
        // both must hold on every day of the loop.
        ASSERT_NE(Value("signInfo", "IfSign"), "0");
        ASSERT_NE(CodeOf("doSign", R"({"signIndex":1})"), 0);
    }
    EXPECT_THAT(std::span(counts).last(4), ElementsAre(96, 97, 91, 92));
}

TEST_P(Backend, CountsVideosAndDiscountsDownToZeroAndRefillsThemAtMidnight) {
    EXPECT_EQ(Ask("doVideo", R"({"key":"signVideo"})").Dump(), R"({"key":"signVideo","value":"0"})");
    Ask("doVideo", R"({"key":"shopVideo"})");
    // Six uses of a count that starts at 4: the last two must leave it at 0 and still be accepted,
    // as Ask throws on a refusal.
    for (int i = 0; i < 6; ++i)
        Ask("doThreeDiscounts", "{}");

    // One millisecond before midnight UTC, when yesterday's counts must still stand. The increment
    // further down reaches midnight itself, where they are full again.
    now += 12 * kHour - 1;
    EXPECT_EQ(Value("videos", "shopVideo"), "4");
    EXPECT_EQ(Value("disCounts", "threeDiscounts"), "0");
    ++now;
    EXPECT_EQ(Value("videos", "signVideo"), "1");
    EXPECT_EQ(Value("disCounts", "threeDiscounts"), "4");
}

/// A use sent after midnight (from the outbox, after an outage) is taken off the day it was made on, whose counts the
/// refill has replaced: today's stay whole.
TEST_P(Backend, TakesAVideoOrDiscountUsedBeforeMidnightOffThatDayOnly) {
    const Millis midnight = kMondayNoon + 12 * kHour;
    struct Use {
        const char* endpoint;
        const char* key;
        const char* main;
        const char* name;
        int full;
    };
    const Use uses[] = {{"doVideo", R"("key":"signVideo")", "videos", "signVideo", 1},
                        {"doVideo", R"("key":"shopVideo")", "videos", "shopVideo", 5},
                        {"doThreeDiscounts", "", "disCounts", "threeDiscounts", 4}};
    // All cases are sent 30 seconds after midnight. The number is what the use takes off today's
    // count: with a full shopVideo of 5, a use at midnight + 20 s leaves 4 and one at midnight -
    // 40 s leaves 5.
    const std::pair<std::optional<Millis>, int> cases[] = {
        {midnight + 20'000, 1},                      // used today
        {midnight - 40'000, 0},                      // used yesterday, sent today
        {midnight - 3 * kDay, 0}, {std::nullopt, 1}, // an older game, which gives no time
        {midnight + kDay, 1},                        // a device clock ahead of the backend's
    };
    for (const Use& use : uses)
        for (const auto& [usedAt, taken] : cases) {
            // Every case logs in as a device of its own, so it starts from full counts. The name
            // includes the expected result only to keep the devices apart.
            LogIn(fmt::format("{} {} {}", use.name, usedAt.value_or(-1), taken));
            now = midnight + 30'000;
            std::string body = use.key;
            // The comma is needed only when the body already has a key; doThreeDiscounts sends
            // none.
            if (usedAt)
                body += fmt::format(R"({}"usedAt":{})", body.empty() ? "" : ",", *usedAt);
            const Json answer = Ask(use.endpoint, "{" + body + "}");
            const std::string left = std::to_string(use.full - taken);
            EXPECT_EQ(answer["value"], left) << use.name << " " << usedAt.value_or(-1);
            EXPECT_EQ(Value(use.main, use.name), left) << use.name << " " << usedAt.value_or(-1);
        }
    // A date no device clock gives is refused.
    EXPECT_EQ(CodeOf("doThreeDiscounts", fmt::format(R"({{"usedAt":{}}})", now + 31 * kDay)), -2);
}

TEST_P(Backend, SchedulesEveryEventWithinAWeekOfAnyDateWithAGapBetweenRounds) {
    // The steps grow from 37 hours by another day each time, so the hundred checks fall on
    // changing weekdays and hours and reach about 5,000 days ahead.
    for (int step = 0; step < 100; ++step, now += 37 * kHour + step * kDay) {
        for (const char* event : {"bank", "giftpack", "starcollect", "weekly", "onelife"}) {
            const std::vector<Round> rounds = Schedule(event);
            ASSERT_EQ(rounds.size(), 2u);
            ASSERT_LE(rounds[0].opens, now);
            ASSERT_LT(rounds[0].closes, rounds[1].opens);
            ASSERT_NE(rounds[0].id, rounds[1].id);
            // Either the first round is running, or now lies in the gap and the next round opens
            // in less than seven days. Together with the checks above this means that there is
            // always a round to show and that two rounds never touch.
            ASSERT_TRUE(now < rounds[0].closes || (now < rounds[1].opens && rounds[1].opens < now + 7 * kDay)) << event;
        }
    }
}

// The pack's cycle lasts four days from its start. A login one millisecond before the end still
// shows the old start, and the login at the end begins a new cycle at the current time.
TEST_P(Backend, AdvancesTheGiftPackAndRestartsACycleThatNobodyWasThereFor) {
    const std::string start = std::to_string(now);
    EXPECT_EQ(Ask("giftStateParameter", R"({"curGiftState":"curGiftState"})"), "1");
    now += 4 * kDay - 1;
    EXPECT_EQ(Value("activityData", "openGiftTime"), start);
    ++now;
    EXPECT_EQ(Value("activityData", "openGiftTime"), std::to_string(now));
    // The restarted cycle is back at stage 1, so the first purchase gives "2". Stage 5 is the
    // last: buying again stays there.
    for (const char* stage : {"2", "3", "4", "5", "5"})
        EXPECT_EQ(Ask("giftStateParameter", R"({"curGiftState":"buyGiftState"})"), stage);
}

TEST_P(Backend, KeepsTheSameRivalsAllRoundAndRanksThePlayerAgainstTheirLastGems) {
    const Round round = Schedule("weekly")[0];
    const std::string id = fmt::format(R"("ID":"{}")", round.id);
    std::map<int, int> gems;
    Json rivals;
    for (; now < round.closes; now += 6 * kHour) {
        rivals = Ask("getRobotInfo", "{" + id + "}");
        // exchange stores the new count and returns the previous one, 0 for a rival seen for the
        // first time, so each line asserts that a rival's gems never fall.
        for (const Json& rival : rivals.Items())
            ASSERT_LE(std::exchange(gems[rival["id"].AsInt()], rival["stoneNum"].AsInt()), rival["stoneNum"].AsInt());
        // The map gathers every id seen so far. If a rival were replaced during the round, it
        // would grow past the length of the current list.
        ASSERT_EQ(gems.size(), rivals.Items().size());
    }

    const auto rankAtLogin = [this] { return Json::Parse(Value("activityData", "weeklyInfo"))["rank_num"].AsInt(); };
    // The list runs from the most gems to the fewest, so index 2 is third place. A player with
    // exactly as many gems is ranked 3, that is, level with this rival and not behind it.
    const int thirdBest = rivals.Items()[2]["stoneNum"].AsInt();
    // The next two actions are accepted into the journal but must not count: one body is not JSON,
    // the other names a different round. If the 9999 gems counted here, the rank would be 1
    // instead of 3.
    Journal("WeeklyData", "not JSON");
    Journal("WeeklyData", R"({"weeklyData":{"ID":"1","gemCount":9999}})");
    Journal("WeeklyData", fmt::format(R"({{"weeklyData":{{{},"gemCount":{}}}}})", id, thirdBest));
    Ask("saveUserWeeklyInfo", "{" + id + R"(,"rank_num":-1,"vit":5,"vitCoolEndTime":0})");
    EXPECT_EQ(Ask("getRankNumber", "{" + id + "}"), 3);

    // The clock goes back into the round. While it runs, the login gives no final rank (-1); after
    // the close the rank is offered, even 30 days later, until the journal shows that the reward
    // was collected.
    now = round.closes - 1;
    EXPECT_EQ(rankAtLogin(), -1);
    now += 30 * kDay;
    EXPECT_EQ(rankAtLogin(), 3);
    Journal("weeklyRankReward", "{" + id + "}");
    EXPECT_EQ(rankAtLogin(), -1);
}

// The states in order of appearance: 0 granted, 1 unknown, 2 no longer valid, 3 already used by
// this player, 5 not yet valid, 4 used up by others. Codes are matched without regard to case or
// surrounding spaces, which is why " ONCE " redeems "Once".
TEST_P(Backend, GrantsAGiftCodeOnceAndSaysWhyItRefusesOthers) {
    const auto redeem = [this](const std::string& code) {
        return Ask("activityCode", R"({"GiftKey":")" + code + "\"}");
    };
    EXPECT_EQ(redeem(" ONCE ").Dump(), R"({"state":0,"reward":[{"itemid":"1001","value":500,"commond":""}]})");
    EXPECT_EQ(redeem("")["state"], 1);
    // validUntil is the first moment at which a code no longer works: it equals now, and the code
    // is already refused.
    EXPECT_EQ(redeem("Old")["state"], 2);
    // The code is used up for everybody at this point, yet the player who used it is told 3 and
    // not 4, so the player's own use is looked at first.
    EXPECT_EQ(redeem("once").Dump(), R"({"state":3,"reward":[]})");
    EXPECT_EQ(redeem("Soon")["state"], 5);
    LogIn("second device");
    EXPECT_EQ(redeem("Once")["state"], 4);
}

TEST_P(Backend, GoesOnTakingSyncsOnceAJournalIsPastItsBound) {
    // Seven bodies of 3 MiB make 21 MiB, more than the 16 MiB that a journal may hold. From the
    // sixth on, older actions have to make room, and the sync with its record must still go
    // through.
    const std::string filler(3 << 20, 'x');
    // A minute apart, as the bound on what an account writes at once lets them through.
    for (int i = 0; i < 7; ++i, now += 60'000) {
        const Json action = Json::Object{{"id", "pad" + std::to_string(i)}, {"key", "Note"}, {"body", filler}};
        const Json sync = Json::Object{
            {"actions", Json::Array{action}}, {"record", std::to_string(i)}, {"revision", i}, {"writer", "a"}};
        ASSERT_EQ(CodeOf("sync", sync.Dump()), 0) << "sync " << i;
    }
    EXPECT_EQ(Ask("getRecord")["record"], "6");
}

// Guards against a device or server clock that jumps. Relative to the last signed day, day 1 is
// new, 0 and 1 are not, 8 is, 1 is not and 9 is: three sign-ins and three refusals with code 2.
TEST_P(Backend, SignsOnlyForADayAfterTheLastOneSignedWhereverTheClockGoes) {
    const Millis start = now;
    std::vector<int> codes;
    for (const int day : {1, 0, 1, 8, 1, 9}) {
        now = start + day * kDay;
        codes.push_back(CodeOf("doSign", R"({"signIndex":1})"));
    }
    EXPECT_THAT(codes, ElementsAre(0, 2, 2, 0, 2, 0));
    EXPECT_EQ(Value("signInfo", "signTimes"), "3");
    now = start + 2 * kDay;
    EXPECT_EQ(Value("signInfo", "IfSign"), "1") << "a day before the last signed one offers no sign-in";
}

TEST_P(Backend, KeepsWhatAnAccountStoresWithinItsBoundAndOnlyForRoundsThatWere) {
    // An action's id and key count against the bound as its body does.
    const std::string longName(199, 'n');
    const Json action = Json::Object{{"id", "i" + longName}, {"key", "k" + longName}, {"body", ""}};
    Ask("sync", Json(Json::Object{{"actions", Json::Array{action}}}).Dump());
    EXPECT_EQ(Count("SELECT journal_bytes FROM players WHERE id = ?"), 400);

    // Rows of the contest only for a round that has opened, and gems only as many as play could have won.
    const Round round = Schedule("weekly")[0];
    ASSERT_LT(round.opens, now);
    const int rank = Ask("getRankNumber", fmt::format(R"({{"ID":"{}"}})", round.id)).AsInt();
    // Journal throws on a refusal, so all four actions are accepted. None of them may leave a row
    // in the contest or move the rank, which the next two checks compare with the rank taken
    // before.
    for (const std::int64_t id : {std::int64_t(1), std::int64_t(3), round.id + 200, round.id})
        Journal("WeeklyData", fmt::format(R"({{"weeklyData":{{"ID":"{}","gemCount":200000}}}})", id));
    EXPECT_EQ(Count("SELECT count(*) FROM contest WHERE player = ?"), 0);
    EXPECT_EQ(Ask("getRankNumber", fmt::format(R"({{"ID":"{}"}})", round.id)), rank);
    Journal("WeeklyData", fmt::format(R"({{"weeklyData":{{"ID":"{}","gemCount":500}}}})", round.id));
    EXPECT_EQ(Count("SELECT gems FROM contest WHERE player = ?"), 500);

    // Of the 300 orders the latest 256 stay, so one account cannot fill the table without end.
    // Each order is a millisecond younger than the one before, and the newest, o299, must be among
    // those kept.
    for (int i = 0; i < 300; ++i, ++now)
        Ask("savePayOrderID", fmt::format(R"({{"productId":"coins_1","orderId":"o{}"}})", i));
    EXPECT_EQ(Count("SELECT count(*) FROM entries WHERE kind = 'order' AND player = ?"), 256);
    EXPECT_EQ(Count("SELECT count(*) FROM entries WHERE name = 'o299' AND player = ?"), 1);
}

TEST_P(Backend, TakesTheMostActionsThatOneSyncMayCarryAndTheirRepeat) {
    Json::Array actions;
    for (int i = 0; i < 1000; ++i)
        actions.push_back(Json::Object{{"id", std::to_string(i)}, {"key", "Note"}, {"body", std::string(1000, 'b')}});
    const std::string sync =
        Json(Json::Object{{"actions", actions}, {"record", R"({"coin":1})"}, {"revision", 0}, {"writer", "w"}}).Dump();
    // The same sync twice, as after a lost answer: both give revision 1, and the counts below show
    // that no action was stored again.
    EXPECT_EQ(Ask("sync", sync)["revision"], 1);
    EXPECT_EQ(Ask("sync", sync)["revision"], 1);
    EXPECT_EQ(Count("SELECT count(*) FROM journal WHERE player = ?"), 1000);
    // Each action counts 1000 bytes of body, 4 of key and the length of its id. The ids 0 to 999
    // have 10 * 1 + 90 * 2 + 900 * 3 = 2890 digits.
    EXPECT_EQ(Count("SELECT journal_bytes FROM players WHERE id = ?"), 1000 * 1004 + 2890) << "each id once";
}

// Every exchange costs a round trip to the server, so the number per request bounds its delay. The
// repeated saveRewardedVideo with the same requestId measures the path that answers from the
// stored reply.
TEST_P(Backend, WaitsForThePostgresServerAtMostThreeTimesARequest) {
    if (mKind != StoreKind::PostgreSQL)
        GTEST_SKIP() << "SQLite runs in the process";
    const std::string round = fmt::format(R"({{"ID":"{}"}})", Schedule("weekly")[0].id);
    const std::pair<const char*, std::string> requests[] = {
        {"sync", R"({"actions":[{"id":"a","key":"k","body":"{}"}],"record":"{\"coin\":1}","revision":0,"writer":"w"})"},
        {"getRecord", ""},
        {"doLogin", ""},
        {"saveRewardedVideo", R"({"count":3,"requestId":"r1"})"},
        {"saveRewardedVideo", R"({"count":3,"requestId":"r1"})"},
        {"doSign", R"({"signIndex":1,"requestId":"r2"})"},
        {"activityCode", R"({"GiftKey":"Once","requestId":"r3"})"},
        {"getRankNumber", round},
        {"GetUnixTime", ""},
    };
    for (const auto& [endpoint, body] : requests) {
        // Ask sends exactly one request between the two readings, so the difference belongs to
        // that endpoint alone.
        const std::int64_t before = api.DatabaseExchanges();
        Ask(endpoint, body);
        EXPECT_LE(api.DatabaseExchanges() - before, 3) << endpoint;
    }
}

TEST_P(Backend, RefusesATextWithANulAndStoresNothingOfIt) {
    // The doubled backslash puts the JSON escape into the request, and the NUL appears only once
    // the backend has parsed it. Cut at the NUL, both ids would become "a" and the second action
    // would pass for a repeat of the first.
    for (const char* id : {"a\\u0000b", "a\\u0000c"})
        EXPECT_EQ(CodeOf("sync", fmt::format(R"({{"actions":[{{"id":"{}","key":"k","body":""}}]}})", id)), -2) << id;
    EXPECT_EQ(CodeOf("sync", R"({"actions":[{"id":"a","key":"k","body":"x\u0000y"}]})"), -2);
    EXPECT_EQ(Count("SELECT count(*) FROM journal WHERE player = ?"), 0);
}

TEST_P(Backend, BoundsWhatOneAccountWritesAtOnceAndLetsItGoOnLater) {
    const std::string megabyte(1 << 20, 'x');
    // Every call happens at the same moment unless the test moves the clock, so the budget is not
    // refilled while the loop runs.
    const auto sync = [&](int i) {
        const Json action = Json::Object{{"id", std::to_string(i)}, {"key", "Note"}, {"body", megabyte}};
        return CodeOf("sync", Json(Json::Object{{"actions", Json::Array{action}}}).Dump());
    };
    int accepted = 0;
    while (accepted < 100 && sync(accepted) == 0)
        ++accepted;
    EXPECT_GE(accepted, 4) << "a whole journal after a long time offline goes through";
    EXPECT_LT(accepted, 16);
    EXPECT_EQ(sync(1000), -1000) << "the game tries again later";
    // This body is not valid JSON and would otherwise give -2. Getting -1000 shows that the budget
    // is checked by size before any parsing is spent on it.
    EXPECT_EQ(CodeOf("sync", "{" + megabyte), -1000) << "refused before it was read";
    // A request that writes nothing is still answered while the budget is used up.
    EXPECT_EQ(CodeOf("GetUnixTime"), 0);

    const auto [first, firstToken] = std::pair(userId, token);
    LogIn("second device");
    EXPECT_EQ(sync(2000), 0) << "another account has its own budget";
    // Puts the first player back without a new login. A minute later the same token writes again,
    // so the budget refills with time.
    std::tie(userId, token) = std::pair(first, firstToken);
    now += 60'000;
    EXPECT_EQ(sync(3000), 0);
}

// Every write that the game may send again until it hears the answer, with a body that it takes.
constexpr std::pair<const char*, const char*> kRepeatableWrites[] = {
    {"doSign", R"({"signIndex":1})"},
    {"doVideo", R"({"key":"shopVideo"})"},
    {"doThreeDiscounts", "{}"},
    {"giftStateParameter", R"({"curGiftState":"buyGiftState"})"},
    {"saveGiftTimePram", "{}"},
    {"savePigRankData", R"({"pigRankStep":"2","pigCollectCoin":30})"},
    {"saveUserStarCollect", R"({"ID":"3","vit":1,"starts":[1],"openChest":[],"vitCoolEndTime":0})"},
    {"saveUserWeeklyInfo", R"({"ID":"3","rank_num":-1,"vit":2,"vitCoolEndTime":0})"},
    {"activityCode", R"({"GiftKey":"Once"})"},
    {"savePayOrderID", R"({"productId":"coins_1","orderId":"o1"})"},
    {"saveRewardedVideo", R"({"count":3})"},
    {"saveClassicBestScore", R"({"bestScore":900})"},
    {"saveSchedules", R"({"key":"shootMergeBestScore","value":"120"})"},
};

// Adds the id to a body that has none; the id is a Json so that malformed ones, such as a number
// or an array, can be sent as well.
std::string WithRequestId(const char* body, const Json& id) {
    return Json::Parse(body).Set("requestId", id).Dump();
}

// A request id makes a write repeatable: the backend keeps the answer and returns it again instead
// of applying the write twice. Both the answer and the whole login data are compared, as a second
// effect might show in only one of them.
TEST_P(Backend, AnswersAWriteSentAgainWithItsRequestIdAsTheFirstTimeAndAppliesItOnce) {
    for (const auto& [endpoint, body] : kRepeatableWrites) {
        const std::string sent = WithRequestId(body, std::string("id-") + endpoint);
        const Json answer = Ask(endpoint, sent);
        const Json after = Ask("doLogin");
        // The answer was lost: the device sends the same write again a little later.
        now += 1000;
        EXPECT_EQ(Ask(endpoint, sent), answer) << endpoint;
        EXPECT_EQ(Ask("doLogin"), after) << endpoint;
    }
    // One use of 5 videos leaves 4 and one purchase leads to stage 2; applied twice, they would
    // have given 3 and stage 3.
    EXPECT_EQ(Value("videos", "shopVideo"), "4");
    EXPECT_EQ(Value("activityData", "giftPackState"), "2");

    // The only use of a code was this player's; another player still finds it used up.
    LogIn("second device");
    // The same request id from another player must not fetch the first player's answer, so ids
    // count per account.
    EXPECT_EQ(Ask("activityCode", WithRequestId(R"({"GiftKey":"Once"})", "id-activityCode"))["state"], 4);
}

TEST_P(Backend, TakesAWriteWithoutARequestIdAsBeforeAndRefusesAMalformedOne) {
    Ask("doVideo", R"({"key":"shopVideo"})");
    Ask("doVideo", R"({"key":"shopVideo"})");
    EXPECT_EQ(Value("videos", "shopVideo"), "3") << "an older game's writes are each applied";
    EXPECT_EQ(CodeOf("doSign", R"({"signIndex":1})"), 0);
    EXPECT_EQ(CodeOf("doSign", R"({"signIndex":1})"), 2);

    // The s suffix keeps the NUL in the string, which a plain literal would end at. The 65 letters
    // are one more than allowed, as the 64 accepted below show.
    const Json malformed[] = {"", std::string(65, 'a'), "two words", "semi;colon", "nul\0"s, 7, Json::Array{"a"}};
    for (const Json& id : malformed)
        EXPECT_EQ(CodeOf("doVideo", WithRequestId(R"({"key":"shopVideo"})", id)), -2) << id.Dump();
    Ask("doVideo", WithRequestId(R"({"key":"shopVideo"})", std::string(64, 'Z')));
    // The id already belongs to a doVideo. Answering with that stored reply would tell the game
    // that its discount was used, so the request is refused and the discounts stay at 4.
    EXPECT_EQ(CodeOf("doThreeDiscounts", WithRequestId("{}", std::string(64, 'Z'))), -2)
        << "an id is one write's, never another's";
    EXPECT_EQ(Value("videos", "shopVideo"), "2");
    EXPECT_EQ(Value("disCounts", "threeDiscounts"), "4");
}

INSTANTIATE_TEST_SUITE_P(Stores, Backend, testing::Values(StoreKind::SQLite, StoreKind::PostgreSQL),
                         [](const auto& info) { return info.param == StoreKind::SQLite ? "SQLite" : "PostgreSQL"; });

// Threads on both backends write one player's record at once. If two writes based on the same
// revision were both accepted, there would be more acceptances than revisions, so comparing the
// two numbers at the end reveals a lost update.
TEST(BackendProcesses, ShareOnePostgresAndTakeEachPlayersWritesInTheOrderOfTheRevisions) {
    const TestStore store(StoreKind::PostgreSQL);
    if (store.IsMissing(StoreKind::PostgreSQL))
        GTEST_SKIP() << "no PostgreSQL server: scripts/test starts one and names it in VEXA_TEST_POSTGRES";
    // Two backends, as two processes behind one proxy would be.
    const auto open = [&] {
        return std::make_unique<Api>(
            store.Address(), RulesWithGiftCodes(), [] { return kMondayNoon; }, false, 4);
    };
    const std::unique_ptr<Api> apis[] = {open(), open()};
    const auto ask = [](Api& api, const Json& identity, const char* endpoint, const Json& body) {
        return api.Handle({endpoint, identity["userId"].AsString(), identity["token"].AsString(), body.Dump()});
    };
    const auto logIn = [](Api& api, const std::string& device) {
        return Json::Parse(
            api.Handle({"deviceLogin", "", "", Json(Json::Object{{"deviceId", device}}).Dump()})["data"].AsString());
    };
    // One login for all threads: another login of this device would void the token that the others
    // are using.
    const Json player = logIn(*apis[0], "shared");

    constexpr int kThreads = 8;
    constexpr int kTries = 40;
    std::atomic<int> accepted = 0;
    std::atomic<int> granted = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                Api& api = *apis[t % 2];
                for (int i = 0; i < kTries; ++i) {
                    // The revision is read anew before every try. A writer thus never reuses a
                    // base that it has already succeeded with, which sync would answer with 0
                    // without moving the revision on and so spoil the count.
                    const Json record = Json::Parse(ask(api, player, "getRecord", Json::Object())["data"].AsString());
                    const Json body = Json::Object{{"record", fmt::format(R"({{"coin":{}}})", i)},
                                                   {"revision", record["revision"]},
                                                   {"writer", "writer " + std::to_string(t)}};
                    // A refusal is normal here: another thread got in between the read and the
                    // write. Only acceptances are counted.
                    accepted += ask(api, player, "sync", body)["code"] == 0;
                }
                // The only use of a code, wanted by players of both backends at once.
                const Json other = logIn(api, "player " + std::to_string(t));
                const Json reply = ask(api, other, "activityCode", Json::Object{{"GiftKey", "Once"}});
                granted += Json::Parse(reply["data"].AsString())["state"] == 0;
            });
    }
    // The block above has ended, so the threads are joined and both counters are final.
    const Json record = Json::Parse(ask(*apis[1], player, "getRecord", Json::Object())["data"].AsString());
    EXPECT_GT(accepted, kThreads);
    EXPECT_EQ(record["revision"], accepted.load()) << "each accepted write moved the record on by one";
    EXPECT_EQ(granted, 1);
}

// A row lock held by a stopped process must not block that player's requests. The backend gives up
// with -1000 instead of waiting, and the server ends a backend session that idles in a
// transaction, which releases the lock.
TEST(BackendProcesses, AnswerAtOnceWhileAStoppedProcessHoldsAPlayersLockAndGetItBackSoon) {
    const TestStore store(StoreKind::PostgreSQL);
    if (store.IsMissing(StoreKind::PostgreSQL))
        GTEST_SKIP() << "no PostgreSQL server: scripts/test starts one and names it in VEXA_TEST_POSTGRES";
    Api api(
        store.Address(), RulesWithGiftCodes(), [] { return kMondayNoon; }, false, 2);
    const Json identity = Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    const auto ask = [&] {
        return api.Handle({"doLogin", identity["userId"].AsString(), identity["token"].AsString(), ""})["code"].AsInt();
    };
    const std::string lock =
        fmt::format("BEGIN; SELECT 1 FROM players WHERE id = {} FOR UPDATE;", identity["userId"].AsString());

    // A session that its server never ends, as a process stopped in the middle of the player's request would hold.
    const std::unique_ptr<Store> stopped = Store::OpenPostgres(store.Address());
    // Turning the timeout off on this session alone keeps the lock until the test rolls back;
    // otherwise the server might end it before the answer is in.
    stopped->RunScript(("SET idle_in_transaction_session_timeout = 0; " + lock).c_str());
    auto answer = std::async(std::launch::async, ask);
    if (answer.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        // The lock has to go before the test returns. The destructor of a future from std::async
        // waits for its task, which may itself still be waiting for this lock.
        stopped->RunScript("ROLLBACK");
        FAIL() << "the request waited for the lock";
    }
    EXPECT_EQ(answer.get(), -1000);
    stopped->RunScript("ROLLBACK");

    // A backend's own session that stops in a transaction is ended by the server, and its lock let go.
    const std::unique_ptr<Store> backend = Store::OpenPostgres(store.Address());
    // The timeout is left as OpenPostgres sets it, so the lock disappears without a rollback and
    // the request succeeds within the 30 tries.
    backend->RunScript(lock.c_str());
    int code = -1;
    for (int tries = 0; tries < 30 && code != 0; ++tries)
        code = ask();
    EXPECT_EQ(code, 0);

    // The same for one that stops in the middle of a request, after it read the player's row and sent part of the
    // rest of its statements: more than the client library holds back.
    const std::unique_ptr<Store> halfway = Store::OpenPostgres(store.Address());
    // Declared after the store it works on, so it is destroyed first.
    Store::Transaction transaction(*halfway);
    EXPECT_TRUE(halfway->Query("SELECT 1 FROM players WHERE id = ? FOR UPDATE", identity["userId"].AsString()).Next());
    for (int i = 0; i < 8; ++i)
        halfway->Run("SELECT length(?)", std::string(5000, 'x'));
    code = -1;
    for (int tries = 0; tries < 30 && code != 0; ++tries)
        code = ask();
    EXPECT_EQ(code, 0);
}

/// A backend whose database another connection can look into.
class BackendOnDisk : public Backend {
protected:
    // Fixed to SQLite, since the tests open the file directly and use SQLite's own functions and
    // locks.
    BackendOnDisk() : Backend(StoreKind::SQLite) {}

    /// Every row that the database holds of the player, or of all players for 0.
    std::string Rows(std::int64_t player = 0) {
        std::string rows;
        // With ?1 as 0 the condition holds for each row, with an id only for that player's. Each
        // row becomes a line of JSON in a fixed order, so two snapshots can be compared as text.
        // The contest and answers tables are not part of it.
        for (auto row = database.Query(R"(
                SELECT json_array(id, device_hash, token_hash, origin, created, day, revision, writer, writer_save,
                                  record)
                    FROM players WHERE ?1 IN (0, id)
                UNION ALL SELECT * FROM (SELECT json_array(player, main_key, key, value) FROM user_data
                    WHERE ?1 IN (0, player) ORDER BY player, main_key, key)
                UNION ALL SELECT * FROM (SELECT json_array(position, player, id, key, body, received) FROM journal
                    WHERE ?1 IN (0, player) ORDER BY position)
                UNION ALL SELECT * FROM (SELECT json_array(kind, name, player, details, received) FROM entries
                    WHERE ?1 IN (0, player) ORDER BY kind, name, player))",
                                       player);
             row.Next();)
            rows += row.Text(0) + "\n";
        return rows;
    }

    // Constructed after Backend has created the file and destroyed before the Api. It stays open
    // during the test, so a statement that holds a lock here also affects the backend.
    Database database{folder.File("backend.db"), Player::Schema(Store::Kind::SQLite)};
};

// Every endpoint but the login, with a body that it takes; those marked change what the player has.
constexpr std::tuple<const char*, const char*, bool> kRequests[] = {
    {"userData", R"({"coin":9})", true},
    {"sync", R"({"actions":[{"id":"a1","key":"k","body":"{}"}],"record":"{}","revision":1,"writer":"w"})", true},
    {"getRecord", "", false},
    {"doLogin", "", true},
    {"GetUnixTime", "", false},
    {"doSign", R"({"signIndex":1})", true},
    {"doVideo", R"({"key":"shopVideo"})", true},
    {"doThreeDiscounts", "", true},
    {"activityData", R"({"platform":"Android"})", false},
    {"giftStateParameter", R"({"curGiftState":"curGiftState"})", true},
    {"saveGiftTimePram", "", true},
    {"savePigRankData", R"({"pigRankStep":"2","pigCollectCoin":30})", true},
    {"saveUserStarCollect", R"({"ID":"3","vit":1,"starts":[1],"openChest":[],"vitCoolEndTime":0})", true},
    {"saveUserWeeklyInfo", R"({"ID":"3","rank_num":-1,"vit":2,"vitCoolEndTime":0})", true},
    {"getRobotInfo", "", false},
    {"getRankNumber", "", false},
    {"activityCode", R"({"GiftKey":"Once"})", true},
    {"saveEvaluation", R"({"starCount":4,"MAXLevelIndex":9,"currentLan":1})", true},
    {"hadSaveEvluation", "", false},
    {"savePayOrderID", R"({"productId":"coins_1","orderId":"o1"})", true},
    {"saveRewardedVideo", R"({"count":3})", true},
    {"saveClassicBestScore", R"({"bestScore":900})", true},
    {"saveSchedules", R"({"key":"shootMergeBestScore","value":"120"})", true},
};

// For each endpoint in turn, wrong identities must be refused without a trace in the tables, and
// then the right one must be accepted. The second half shows that the refusals were not due to the
// body.
TEST_F(BackendOnDisk, RefusesEveryRequestWithoutItsUsersTokenAndChangesNothing) {
    const auto [player, playerToken] = std::pair(userId, token);
    LogIn("second device");
    const auto [other, otherToken] = std::pair(userId, token);
    const std::pair<std::string, std::string> strangers[] = {
        {player, ""},
        {player, "made up"},
        {player, otherToken},
        {other, playerToken},
        {"", otherToken},
        {"", ""},
        {player + " OR 1=1", playerToken},
        {"-" + player, playerToken},
    };
    const std::string weeklyRound = fmt::format(R"({{"ID":"{}"}})", Schedule("weekly")[0].id);
    std::tie(userId, token) = std::pair(player, playerToken);

    // The requests build on one another and must keep their order: sync names revision 1, which
    // the userData request before it has made.
    for (const auto& [endpoint, body, changes] : kRequests) {
        // The test is case sensitive: "getRobotInfo" and "getRankNumber" need an existing round,
        // while "GetUnixTime" keeps its empty body.
        const std::string text = std::string_view(endpoint).starts_with("get") ? weeklyRound : body;
        const std::string before = Rows();
        for (const auto& [id, secret] : strangers)
            EXPECT_EQ(api.Handle({endpoint, id, secret, text})["code"], -999) << endpoint << " by " << id << secret;
        EXPECT_EQ(Rows(), before) << endpoint;

        EXPECT_EQ(CodeOf(endpoint, text), 0) << endpoint;
        // Compares against the marker in both directions, so an endpoint listed as reading fails
        // the test if it writes.
        EXPECT_EQ(Rows() != before, changes) << endpoint;
        ++now;
    }
}

// The bodies name the first player, in two spellings and as text and number, while the token is
// the second one's. Only the second player's rows may change.
TEST_F(BackendOnDisk, ActsForTheTokensUserWhateverUserTheBodyNames) {
    const std::int64_t player = text::ParseInt64(userId).value();
    LogIn("second device");
    const std::int64_t other = text::ParseInt64(userId).value();
    const std::string before = Rows(player);
    const std::string otherBefore = Rows(other);
    const std::string weeklyRound = std::to_string(Schedule("weekly")[0].id);
    for (const auto& [endpoint, body, changes] : kRequests) {
        Json named = std::string_view(body).empty() ? Json(Json::Object()) : Json::Parse(body);
        if (std::string_view(endpoint).starts_with("get"))
            named.Set("ID", weeklyRound);
        named.Set("userId", std::to_string(player)).Set("userid", player);
        EXPECT_EQ(CodeOf(endpoint, named.Dump()), 0) << endpoint;
        ++now;
    }
    EXPECT_EQ(Rows(player), before);
    EXPECT_NE(Rows(other), otherBefore);
}

// The contest rank must outlive the actions it came from. The first action brings 500 gems and the
// second collects the reward; 48 later ones of 512 KiB, 24 MiB in all, push past the journal's
// bound of 16 MiB.
TEST_F(BackendOnDisk, KeepsEachJournalWithinItsBoundAndRanksFromWhatTheOldestActionsShowed) {
    const Round round = Schedule("weekly")[0];
    now = round.opens + kHour;
    const std::string id = fmt::format(R"("ID":"{}")", round.id);
    const auto rank = [&] { return Ask("getRankNumber", "{" + id + "}").AsInt(); };
    const int before = rank();
    Journal("WeeklyData", fmt::format(R"({{"weeklyData":{{{},"gemCount":500}}}})", id));
    Journal("weeklyRankReward", "{" + id + "}");
    ASSERT_EQ(rank(), 1);
    ASSERT_GT(before, 1);

    // A client that sends big actions without end.
    const std::string filler(512 << 10, 'x');
    for (int i = 0; i < 48; ++i, now += 60'000) {
        const std::string body = fmt::format(R"({{"weeklyData":{{{},"gemCount":1}},"pad":"{}"}})", id, filler);
        const Json action = Json::Object{{"id", "pad" + std::to_string(i)}, {"key", "WeeklyData"}, {"body", body}};
        Ask("sync", Json(Json::Object{{"actions", Json::Array{action}}}).Dump());
    }
    auto kept = database.Query("SELECT sum(length(body)), min(key) FROM journal");
    ASSERT_TRUE(kept.Next());
    EXPECT_LE(kept.Int(0), 16 << 20);
    EXPECT_EQ(kept.Text(1), "WeeklyData") << "the oldest actions are gone";
    // The later actions all claim 1 gem. The rank stays 1 because a smaller count does not replace
    // the 500 already known.
    EXPECT_EQ(rank(), 1);
    now = round.closes + kDay;
    EXPECT_EQ(Json::Parse(Value("activityData", "weeklyInfo"))["rank_num"], -1) << "the reward is still known";
}

TEST_F(BackendOnDisk, KeepsTheAnswersOfAnAccountsLatestWritesOnly) {
    for (int i = 0; i < 300; ++i)
        Ask("saveRewardedVideo", fmt::format(R"({{"count":{},"requestId":"r{}"}})", i, i));
    auto kept = database.Query("SELECT count(*), min(id) FROM answers");
    ASSERT_TRUE(kept.Next());
    EXPECT_EQ(kept.Int(0), Player::kAnswersKept);
    // r299 is still among the kept answers, so its reply is repeated and the count of 1 in this
    // body is not applied: the value remains 299.
    Ask("saveRewardedVideo", R"({"count":1,"requestId":"r299"})");
    EXPECT_EQ(Value("afData", "lookRewardedVideoCount"), "299");
}

TEST_F(BackendOnDisk, AnswersTheTimeTheScheduleAndTheRecordWhileAnotherHoldsTheWriteLock) {
    // Takes SQLite's write lock at once, not at the first write. The three requests must get by
    // with reading, or they would have to wait for this connection.
    database.Run("BEGIN IMMEDIATE");
    EXPECT_EQ(CodeOf("GetUnixTime"), 0);
    EXPECT_EQ(CodeOf("activityData", R"({"platform":"Android"})"), 0);
    EXPECT_EQ(CodeOf("getRecord"), 0);
    database.Run("ROLLBACK");
}

// Imitates a database from before the contest table and the byte count existed. Opening it must
// rebuild the contest from the journal, or players would lose their rank.
TEST(BackendDisk, RanksFromTheJournalOfAnEarlierBackend) {
    const TempFolder folder;
    Millis now = kMondayNoon + 3 * kHour;
    const auto open = [&] {
        return Api(folder.File("backend.db"), Rules::Parse(Rules::ShippedText()), [&] { return now; });
    };
    const auto ask = [](Api& api, const Json& identity, const char* endpoint, const std::string& body) {
        return api.Handle({endpoint, identity["userId"].AsString(), identity["token"].AsString(), body});
    };
    const auto logIn = [](Api& api) {
        return Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    };
    std::string id;
    {
        Api api = open();
        const Json identity = logIn(api);
        const Json schedule = Json::Parse(ask(api, identity, "activityData", "{}")["data"].AsString());
        for (const Json& row : schedule.Items())
            if (row["activityId"] == "weekly" && id.empty())
                id = row["openNum"].AsString();
        const Json action =
            Json::Object{{"id", "a"},
                         {"key", "WeeklyData"},
                         {"body", fmt::format(R"({{"weeklyData":{{"ID":"{}","gemCount":5000}}}})", id)}};
        ask(api, identity, "sync", Json(Json::Object{{"actions", Json::Array{action}}}).Dump());
    }
    {
        Database database(folder.File("backend.db"), "");
        database.Run("DROP TABLE contest");
        database.Run("ALTER TABLE players DROP COLUMN journal_bytes");
    }
    Api api = open();
    const Json rank = ask(api, logIn(api), "getRankNumber", fmt::format(R"({{"ID":"{}"}})", id));
    EXPECT_EQ(rank["data"], "1") << rank.Dump();
}

// Without recovery a damaged file must be refused and left as it is. With it, the file is set
// aside and a new database started, whose ids continue after the old ones: three players existed,
// so the next is "4".
TEST(BackendDisk, RefusesADamagedDatabaseOrInTheGamesOwnBackendNeverReusesItsIds) {
    const TempFolder folder;
    const std::string path = folder.File("backend.db");
    const auto open = [&](bool recovers) {
        return Api(
            path, Rules::Parse(Rules::ShippedText()), [] { return kMondayNoon; }, recovers);
    };
    const auto logIn = [](Api& api, const std::string& device) {
        const std::string body = Json(Json::Object{{"deviceId", device}}).Dump();
        const Json identity = Json::Parse(api.Handle({"deviceLogin", "", "", body})["data"].AsString());
        return identity;
    };
    {
        Api api = open(false);
        for (int player = 1; player <= 3; ++player) {
            const Json identity = logIn(api, "device " + std::to_string(player));
            Json::Array actions;
            for (int i = 0; i < 100; ++i)
                actions.push_back(
                    Json::Object{{"id", std::to_string(i)}, {"key", "k"}, {"body", std::string(500, 'j')}});
            api.Handle({"sync", identity["userId"].AsString(), identity["token"].AsString(),
                        Json(Json::Object{{"actions", actions}}).Dump()});
        }
    }
    // Thirty-two bytes in a page of the journal, halfway into the file.
    const auto size = std::filesystem::file_size(path);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Rounds the middle of the file down to a multiple of 4096 and skips 16 bytes. For a file
        // of 200,000 bytes that is 24 * 4096 + 16 = 98,320. The 150,000 bytes of journal text
        // written above make it likely that this spot holds journal rows.
        file.seekp(std::streamoff(size / 2 / 4096 * 4096 + 16));
        file.write(std::string(32, '\xff').data(), 32);
    }
    const std::string damaged = folder.Read("backend.db");

    EXPECT_THAT([&] { open(false); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("damaged")));
    // Byte for byte the same: the refused start has not tried to repair anything.
    EXPECT_EQ(folder.Read("backend.db"), damaged);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

    Api api = open(true);
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    EXPECT_EQ(logIn(api, "a new device")["userId"], "4");
}

TEST(BackendDisk, RefusesAnEmptyDatabaseFileOrInTheGamesOwnBackendStartsAnewAboveAnyIdItHad) {
    const TempFolder folder;
    const std::string path = folder.File("backend.db");
    std::ofstream(path).close();
    const auto open = [&](bool recovers) {
        return Api(
            path, Rules::Parse(Rules::ShippedText()), [] { return kMondayNoon; }, recovers);
    };
    EXPECT_THAT([&] { open(false); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("empty")));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    Api api = open(true);
    const Json identity = Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    // An empty file tells nothing about ids given out before. The new ones therefore start above
    // the clock in seconds, 1,780,315,200 here, which counting up from 1 would hardly have
    // reached.
    EXPECT_GT(text::ParseInt64(identity["userId"].AsString()).value(), kMondayNoon / 1000);
}

TEST(BackendDisk, RefusesWhatAFullDiskCannotTakeAndKeepsWhatItHad) {
    const TempFolder folder;
    const auto open = [&] {
        return Api(folder.File("backend.db"), Rules::Parse(Rules::ShippedText()), [] { return 1; });
    };
    const auto put = [](Api& api, const Json& identity, const std::string& record) {
        const std::string body = Json(Json::Object{{"record", record}, {"revision", 0}, {"writer", "w"}}).Dump();
        return api.Handle({"sync", identity["userId"].AsString(), identity["token"].AsString(), body})["code"].AsInt();
    };
    const auto logIn = [](Api& api) {
        return Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    };
    // Runs in a child process started by EXPECT_EXIT, so neither the file limit nor the ignored
    // signal reaches the other tests.
    const auto writeOnAFullDisk = [&] {
        Api api = open();
        const Json identity = logIn(api);
        const int saved = put(api, identity, "saved");
        // No file may grow past 64 KiB from here on.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{64 << 10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        // The record of 300,000 bytes cannot fit below the limit of 65,536. _exit leaves without
        // running destructors, so the database is not closed in an orderly way, and the next start
        // has to cope with that too.
        _exit(saved == 0 && put(api, identity, std::string(300'000, 'b')) == -1000 ? 0 : 1);
    };
    EXPECT_EXIT(writeOnAFullDisk(), testing::ExitedWithCode(0), "the backend failed at sync");

    Api api = open();
    const Json identity = logIn(api);
    const Json record = Json::Parse(
        api.Handle({"getRecord", identity["userId"].AsString(), identity["token"].AsString(), ""})["data"].AsString());
    EXPECT_EQ(record["record"], "saved");
    // The failed write must not be mistaken for damage, which would have set the file aside.
    EXPECT_FALSE(std::filesystem::exists(folder.File("backend.db.damaged")));
}

// Dropping writer_save gives the table the shape it had before saves were numbered. Opening it
// must add the column and keep the record; afterwards the order of saves works as usual, so save 1
// arriving after save 2 gets revision 2 and "newer" stays.
TEST(BackendDisk, OpensADatabaseOfAnEarlierBackendAndKeepsItsRecord) {
    const TempFolder folder;
    const auto ask = [](Api& api, const Json& identity, const char* endpoint, const Json& body) {
        const Json envelope =
            api.Handle({endpoint, identity["userId"].AsString(), identity["token"].AsString(), body.Dump()});
        return envelope["code"] == 0 ? Json::Parse(envelope["data"].AsString()) : envelope;
    };
    const auto logIn = [](Api& api) {
        return Json::Parse(api.Handle({"deviceLogin", "", "", R"({"deviceId":"d"})"})["data"].AsString());
    };
    const auto open = [&] {
        return Api(folder.File("backend.db"), Rules::Parse(Rules::ShippedText()), [] { return 1; });
    };
    {
        Api api = open();
        ask(api, logIn(api), "sync", Json::Object{{"record", "kept"}, {"revision", 0}, {"writer", "w"}});
    }
    Database(folder.File("backend.db"), "").Run("ALTER TABLE players DROP COLUMN writer_save");

    Api api = open();
    const Json identity = logIn(api);
    EXPECT_EQ(ask(api, identity, "getRecord", Json::Object())["record"], "kept");
    const auto put = [&](const char* record, int save) {
        return ask(api, identity, "sync",
                   Json::Object{{"record", record}, {"revision", 1}, {"writer", "w"}, {"save", save}})["revision"];
    };
    EXPECT_EQ(put("newer", 2), 2);
    EXPECT_EQ(put("older", 1), 2);
    EXPECT_EQ(ask(api, identity, "getRecord", Json::Object())["record"], "newer");
}

TEST(BackendRules, ShipWithoutGiftCodesAndRefuseWhatCouldNotWork) {
    EXPECT_TRUE(Rules::Parse(Rules::ShippedText()).giftCodes.empty());
    // Each change replaces one section of the otherwise valid shipped rules, so the error can only
    // come from that section. The event is open 24 of every 24 hours, which leaves no gap between
    // rounds, and the contest wants 9 rivals from 5 ids.
    const std::pair<const char*, const char*> changes[] = {
        {"events", R"([{"activityId":"bank","openHours":24,"everyHours":24}])"},
        {"contest", R"({"rivals":9,"rivalIds":5,"mostGems":9,"fewestGems":1})"},
        {"giftCodes", R"([{"code":"Ball","reward":[{"itemid":"2002","value":1}]}])"},
    };
    for (const auto& [name, value] : changes)
        EXPECT_THROW(Rules::Parse(Json::Parse(Rules::ShippedText()).Set(name, Json::Parse(value)).Dump()), JsonError);
}

} // namespace
} // namespace vexa::backend
