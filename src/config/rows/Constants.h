/*
 * Describes, as compile-time data, the constants expected in the table: the key of each, how its
 * text is to be read, how many items it needs and what a number falls back on. The Int and Float
 * entries carry a shipped value, while the Text, Award, list and grid entries leave it empty. The
 * views point at string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace vexa {

// The form in which a constant's text is read. The choice is not visible in the text itself: time1
// is a Float although its shipped value is "4".
enum class ConstantType { Int, Float, Text, Award, IntList, FloatList, IntGrid };

// An aggregate filled by position, so the order of the fields is part of every entry below. An
// entry that gives a shipped value must write leastItems first, which is why the plain numbers
// spell out a 1.
struct ConstantInfo {
    // Spelled exactly as in the table, odd spellings such as "adddBallWeight" included.
    std::string_view key;
    ConstantType type;
    // ShowLuckyBuffTime asks for 2, so a list with a single number is too short for it.
    // TryGoldLineLevel is a grid, so its 2 counts columns and not rows.
    int leastItems = 1; // of a list, or columns of a grid
    /// A number's value as the game ships it, which the game falls back on when the table's cannot be read.
    std::string_view shipped = {};
};

/// Every row that Table_Confige must hold. The asset build checks the table against this list; the game logs a
/// constant that it cannot read, and goes on with a number's shipped value.
inline constexpr ConstantInfo kConstants[] = {
    {"bulletSpeed", ConstantType::Float, 1, "0.27"},
    {"speedRatio1", ConstantType::Float, 1, "1.5"},
    {"speedRatio2", ConstantType::Float, 1, "2.4"},
    {"time1", ConstantType::Float, 1, "4"},
    {"time2", ConstantType::Float, 1, "6"},
    {"bulletNum1", ConstantType::Float, 1, "30"},
    {"bulletNum2", ConstantType::Float, 1, "20"},
    {"emit100Time", ConstantType::Float, 1, "0.06"},
    {"ShouldRateLevel", ConstantType::IntList},
    {"TryGoldLineLevel", ConstantType::IntGrid, 2},
    {"TryUseBallLevel", ConstantType::IntList, 2},
    {"startRow", ConstantType::Int, 1, "1"},
    {"startBallCount", ConstantType::Int, 1, "1"},
    {"rowObstacleCount", ConstantType::Int, 1, "1"},
    {"coinMaxCount", ConstantType::Int, 1, "30"},
    {"lightningCount", ConstantType::Int, 1, "4"},
    {"fissionRowBeg", ConstantType::Int, 1, "2"},
    {"fissionRowEnd", ConstantType::Int, 1, "7"},
    {"fissionCount", ConstantType::Int, 1, "2"},
    {"rocketMin", ConstantType::Int, 1, "3"},
    {"rocketMax", ConstantType::Int, 1, "6"},
    {"cannonSpeed", ConstantType::Float, 1, "2"},
    {"adddBallWeight", ConstantType::IntList},
    {"AddBallRewardADLevel", ConstantType::Int, 1, "18"},
    {"GoldLineRewardADLevel", ConstantType::Int, 1, "21"},
    {"TryUserBallID", ConstantType::Text},
    {"SubThrFreeCoinAward", ConstantType::Award},
    {"TipsUseGoidAimLevel", ConstantType::IntList},
    {"NewUserAddBallTime", ConstantType::Int, 1, "24"},
    {"ShowLuckyBuffTime", ConstantType::FloatList, 2},
    {"LuckyPropTimes", ConstantType::Int, 1, "5"},
    {"OpenLuckyPropLevel", ConstantType::Int, 1, "30"},
    {"ShowLuckyPropInterval", ConstantType::Float, 1, "90"},
    {"ShpwLuckyHide", ConstantType::IntList},
    {"PreWarPropOpenLevel", ConstantType::Int, 1, "25"},
    {"PreWarPropGuideLevel", ConstantType::Int, 1, "25"},
    {"TurnTableAwards", ConstantType::IntList},
    {"OpenTurnTableLevel", ConstantType::Int, 1, "33"},
    {"DestoryCool", ConstantType::Int, 1, "6"},
    {"DestoryNice", ConstantType::Int, 1, "10"},
    {"DestoryGreat", ConstantType::Int, 1, "15"},
    {"DestoryPerfect", ConstantType::Int, 1, "21"},
    {"DestoryUnbelievable", ConstantType::Int, 1, "28"},
    {"SnowCount", ConstantType::Int, 1, "3"},
    {"ComMaxNum", ConstantType::Int, 1, "2048"},
    {"ComMaxClick", ConstantType::Int, 1, "4"},
    {"ComCoinAppearProb", ConstantType::Int, 1, "11"},
    {"ComCoinAppearCom", ConstantType::Int, 1, "100"},
    {"GiftBarrierCoin", ConstantType::Int, 1, "80"},
    {"ComPieceSpeed", ConstantType::Float, 1, "0.05"},
    {"ComPauseTime", ConstantType::Float, 1, "20"},
    {"ComDropSpeed", ConstantType::Float, 1, "1.4"},
    {"ComShootBack", ConstantType::Float, 1, "0.04"},
    {"ComTwoBack", ConstantType::Float, 1, "0.12"},
    {"ComThreeBack", ConstantType::Float, 1, "0.35"},
    {"ComFourBack", ConstantType::Float, 1, "0.7"},
};

} // namespace vexa
