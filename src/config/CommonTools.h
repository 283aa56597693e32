#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/AwardItem.h"
#include "config/LanType.h"
#include "config/rows/ProgressRows.h"
#include "framework/DateTime.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace vexa {

struct LevelData;
struct Record_Product;

/// Small rules that screens, live events, purchases and the running game share.
class CommonTools {
public:
    // Clocks. Stamps are milliseconds since 1970-01-01 UTC.

    /// The device's clock, which the player can set.
    static std::int64_t LocalNow();
    /// The game's clock, which follows the backend.
    static std::int64_t ServerNow();
    /// The number of the day on the game's clock. Days turn at midnight UTC.
    static std::int64_t GetAllDay();
    /// Both ends are excluded.
    static bool CheckInTime(std::int64_t start, std::int64_t end);
    /// The player's day of play, from 1; -1 while the account's creation time is unknown.
    static int GetInDay();
    static DateTime FormatTime(std::int64_t stamp) { return DateTime::FromMilliseconds(stamp); }
    /// "H:MM:SS". Hours do not wrap, and time that has run out reads as zero.
    static std::string FormaRemaintTime(std::int64_t milliseconds);
    /// "yyyy/MM/dd HH:mm:ss" in UTC.
    static std::string ConversionTimeStamp(std::int64_t stamp) { return FormatTime(stamp).ToString(); }
    /// The device's zone in whole hours: "GMT", "GMT+8", "GMT-5".
    static std::string TimeZoneStr();

    // Awards, props and products.

    /// Reads "id:count,id:count", adding up repeated ids. Throws std::invalid_argument for a malformed item.
    static std::vector<AwardItem> AnalysisAward(std::string_view award);
    /// Credits the items without telling the backend of new balls and effects. An unknown id is logged and skipped.
    static void DispenseAward(const std::vector<AwardItem>& items);
    static void DispenseAward(std::string_view award) { DispenseAward(AnalysisAward(award)); }
    static std::string PropIcon(std::string_view propId);
    static std::string PropRewardIcon(std::string_view propId);
    static PropType Proptype(std::string_view propId);
    static int PropCost(std::string_view propId);
    /// Whether the player owns the prop or can pay for it.
    static bool CanUseProp(const std::string& propId);
    /// A product's id in the store; "0" for no product.
    static std::string GetProductID(const Record_Product* product);
    static std::string GetProductID(std::string_view configId);
    /// -1 for no product.
    static int GetProductTrackType(std::string_view configId);
    /// Whether the player has reached the goal; `current` receives the count so far.
    static bool CheckAchiGoal(AchiType kind, int goal, int& current);
    /// The player's coins, cut to fit their label.
    static std::string CoinString();

    // Languages.

    /// The text of a key in the player's language; the key itself when there is no such text.
    static std::string FormatLan(const std::string& key);
    /// The same, with "{0}", "{1}" and so on replaced by the values.
    template <class... Values>
    static std::string FormatLan(const std::string& key, const Values&... values) {
        return FillIn(FormatLan(key), std::array{fmt::format("{}", values)...});
    }
    /// The language to start with on a device that reports this language code.
    static LanType DefaultLan(std::string_view code);

    // JSON. A failure is logged and answered with none.

    template <class T>
    static std::optional<std::string> Serialize(const T& value) {
        try {
            return ToJsonText(value);
        } catch (const std::exception& failure) {
            Log::Error("数据序列化错误 {}", failure.what());
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<T> Deserialization(std::string_view json) {
        try {
            return FromJsonText<std::optional<T>>(json);
        } catch (const std::exception& failure) {
            Log::Error("数据反序列化错误 {}", failure.what());
            return std::nullopt;
        }
    }

    // Levels.

    /// The shares of the goal score that earn the first two stars, unless the level's row says otherwise.
    static constexpr float kOneStarShare = 0.25f;
    static constexpr float kTwoStarShare = 0.75f;
    static int AllHpOfLevel(const LevelData& level);
    static int AllBrickOfLevel(const LevelData& level);
    static int AllHpBrickOfLevel(const LevelData& level);
    /// The score for three stars: that of the level's row, or else one worked out from its bricks.
    static int GoalScoreOfLevel(const LevelData& level, std::string_view levelId);
    /// 0 to 3; always 0 for a level without a row.
    static int StarsOfScore(std::string_view levelId, int score, int goalScore);

    /// `count` items picked at random, in their order; the whole list when it is no longer than that.
    template <class T>
    static std::vector<T> Random(std::vector<T> list, int count) {
        while (std::ssize(list) > std::max(count, 0))
            list.erase(list.begin() + RandomIndex(list.size()));
        return list;
    }

    // Looks and switches.

    /// Whether this version has the lucky prop, the turntable and the gift barrier.
    static constexpr bool FuncOpen_v6a() { return true; }
    /// The snow cap over a slot of the prop bar at Christmas, and its offset.
    static std::string GetChristmasSignName(int slot);
    static Vec2 GetChristmasSignPos(int slot);

    static constexpr std::array<const char*, 8> AvatarSpriteName{
        "Icon_Cat", "Icon_Dog", "Icon_Cattle", "Icon_Giraffe", "Icon_Monkey", "Icon_Owl", "Icon_Panda", "Icon_Rabbit"};

private:
    static std::string FillIn(std::string_view pattern, std::span<const std::string> values);
    static int RandomIndex(std::size_t size);
};

} // namespace vexa
