/*
 * Describes the body of each backend request as a plain record. A caller fills in the members and
 * the inherited callback, and Fields pairs each value with its name in the JSON. Those name
 * strings are the contract with the backend: a member can be renamed freely, a string cannot.
 * Numbers and flags have no unset state, so one that is left alone goes out as its default.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "config/LanType.h"
#include "net/HttpRequestBase.h"
#include "net/ServerAPI.h"

// The bodies of the requests; docs/backend.md says what the backend does with each. A text left unset is sent as null.
namespace vexa {

// Account and shop.

/// The schedule of the live events; `code` is the app's version code.
struct HttpRequestActivity : HttpRequestBase {
    std::optional<std::string> platform;
    std::optional<std::string> code;

    void Fields(JsonFields& field) override { field("platform", platform)("code", code); }
};

// Adds no fields, so the body stays empty; the callback's serverTime comes with this answer as
// with others.
struct HttpRequestUnixTime : HttpRequestBase {};

struct HttpRequestSign : HttpRequestBase {
    // An index that was never set is sent as 0 and cannot be told from a real 0.
    int signIndex = 0;

    void Fields(JsonFields& field) override { field("signIndex", signIndex); }
};

/// `usedAt`, on the game's clock, names the day whose count the use comes off: the backend may hear of it after the
/// next midnight.
struct HttpRequestSignVideo : HttpRequestBase {
    std::optional<std::string> key;
    std::optional<std::int64_t> usedAt;

    void Fields(JsonFields& field) override { field("key", key)("usedAt", usedAt); }
};

// Has the same two names in its body as HttpRequestSignVideo, so only the record's type tells the
// two apart.
struct HttpRequestShopVideo : HttpRequestBase {
    std::optional<std::string> key;
    std::optional<std::int64_t> usedAt;

    void Fields(JsonFields& field) override { field("key", key)("usedAt", usedAt); }
};

// Unlike the two video requests above it has no key: the time of use is all that it tells.
struct HttpRequestSubThrDiscount : HttpRequestBase {
    std::optional<std::int64_t> usedAt;

    void Fields(JsonFields& field) override { field("usedAt", usedAt); }
};

/// The new total of rewarded videos watched.
struct HttpRequestRewardedViedo : HttpRequestBase {
    int count = 0;

    void Fields(JsonFields& field) override { field("count", count); }
};

// The three texts are independent of each other. One that is not known should stay unset, since an
// empty string is a value and is not sent as null.
struct HttpRequestPayOrderID : HttpRequestBase {
    std::optional<std::string> orderId;
    std::optional<std::string> originalTransactionId;
    std::optional<std::string> productId;

    void Fields(JsonFields& field) override {
        field("orderId", orderId)("originalTransactionId", originalTransactionId)("productId", productId);
    }
};

/// Redeems a gift code.
struct HttpRequestGiftKey : HttpRequestBase {
    // The name in the JSON starts with a capital, unlike its neighbours. JSON names are
    // case-sensitive, so the spelling has to stay.
    std::optional<std::string> GiftKey;
    std::optional<std::string> userId;
    std::optional<std::string> platform;

    void Fields(JsonFields& field) override { field("GiftKey", GiftKey)("userId", userId)("platform", platform); }
};

struct HttpRequestIsRate : HttpRequestBase {
    std::optional<std::string> userId;

    void Fields(JsonFields& field) override { field("userId", userId); }
};

struct HttpRequestRate : HttpRequestBase {
    std::optional<std::string> userId;
    int starCount = 0;
    // Can stay unset when there are stars but no words; it then goes out as null.
    std::optional<std::string> text;
    int MAXLevelIndex = 0;
    // Set it for every rating, or Chinese is reported whatever the player uses.
    LanType currentLan = LanType::Chinese;

    void Fields(JsonFields& field) override {
        // Both chains add to the same body; the split only keeps the lines short.
        field("userId", userId)("starCount", starCount)("text", text);
        field("MAXLevelIndex", MAXLevelIndex)("currentLan", currentLan);
    }
};

struct HttpRequestClassics : HttpRequestBase {
    // Sent as a number, whereas HttpRequestRecord carries its value as text.
    int bestScore = 0;

    void Fields(JsonFields& field) override { field("bestScore", bestScore); }
};

/// A personal best, by name.
struct HttpRequestRecord : HttpRequestBase {
    std::optional<std::string> key;
    // Text even when the record is a number, so the caller does the formatting.
    std::optional<std::string> value;

    void Fields(JsonFields& field) override { field("key", key)("value", value); }
};

// Live events.

struct HttpRequestGift : HttpRequestBase {
    // Passed through as it is; the record does not check its form.
    std::optional<std::string> curGiftState;

    void Fields(JsonFields& field) override { field("curGiftState", curGiftState); }
};

struct HttpRequestGiftTime : HttpRequestBase {
    // A text, unlike the usedAt fields, which are integers.
    std::optional<std::string> openGiftTime;

    void Fields(JsonFields& field) override { field("openGiftTime", openGiftTime); }
};

// The step can be null but the coins cannot: a record with only the step filled in also reports 0
// coins.
struct SavePigRankData : HttpRequestBase {
    std::optional<std::string> pigRankStep;
    int pigCollectCoin = 0;

    void Fields(JsonFields& field) override { field("pigRankStep", pigRankStep)("pigCollectCoin", pigCollectCoin); }
};

// All five fields go out each time, so fill in the whole record: a vit or an end time left alone
// is sent as 0.
struct HttpRequestStarCollect : HttpRequestBase {
    std::optional<std::string> ID;
    int vit = 0;
    std::vector<int> starts;
    std::vector<int> openChest;
    // Needs 64 bits if it counts milliseconds since 1970, which are far beyond the range of a
    // 32-bit int.
    std::int64_t vitCoolEndTime = 0;

    void Fields(JsonFields& field) override {
        field("ID", ID)("vit", vit)("starts", starts);
        field("openChest", openChest)("vitCoolEndTime", vitCoolEndTime);
    }
};

// Shares the names ID, vit and vitCoolEndTime with HttpRequestStarCollect but adds a rank in place
// of the lists.
struct HttpRequestWeeklyInfo : HttpRequestBase {
    std::optional<std::string> ID;
    int rank_num = 0;
    int vit = 0;
    std::int64_t vitCoolEndTime = 0;

    void Fields(JsonFields& field) override {
        field("ID", ID)("rank_num", rank_num)("vit", vit)("vitCoolEndTime", vitCoolEndTime);
    }
};

struct HttpRequestRobotInfo : HttpRequestBase {
    std::optional<std::string> ID;

    void Fields(JsonFields& field) override { field("ID", ID); }
};

// The body is the same as that of HttpRequestRobotInfo; only the type differs, so the two are not
// interchangeable.
struct HttpRequestWeeklyRankNumber : HttpRequestBase {
    std::optional<std::string> ID;

    void Fields(JsonFields& field) override { field("ID", ID); }
};

// Never sent.

struct HttpRequestSubThrVideo : HttpRequestBase {
    std::optional<std::string> key;

    void Fields(JsonFields& field) override { field("key", key); }
};

struct HttpRequestFirstBuyRecord : HttpRequestBase {
    // Not optional, so a list that was never filled cannot be told from an empty one.
    std::vector<std::string> list;

    void Fields(JsonFields& field) override { field("list", list); }
};

struct HttpRequestGDPR : HttpRequestBase {
    // The only field: the body does not carry the player's answer.
    std::optional<std::string> userId;

    void Fields(JsonFields& field) override { field("userId", userId); }
};

struct HttpRequestPigBankState : HttpRequestBase {
    // A text in spite of its name, so a number has to be formatted first.
    std::optional<std::string> pigBankNum;

    void Fields(JsonFields& field) override { field("pigBankNum", pigBankNum); }
};

struct HttpRequestTimeChest : HttpRequestBase {
    std::optional<std::string> id;
    // A float holds whole numbers exactly only up to 16777216, so these two fields suit spans of
    // seconds and not clock times since 1970.
    float closeTime = 0;
    float remainTime = 0;
    int targetLevel = 0;
    float showRate = 0;
    // The three flags are independent; nothing here rules out a chest that can be opened and has
    // been used.
    bool canShow = false;
    bool canOpen = false;
    bool hasUsed = false;

    void Fields(JsonFields& field) override {
        field("id", id)("closeTime", closeTime)("remainTime", remainTime)("targetLevel", targetLevel);
        field("showRate", showRate)("canShow", canShow)("canOpen", canOpen)("hasUsed", hasUsed);
    }
};

} // namespace vexa
