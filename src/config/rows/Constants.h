#pragma once

#include <string_view>

namespace vexa {

enum class ConstantType { Int, Float, Text, Award, IntList, FloatList, IntGrid };

struct ConstantInfo {
    std::string_view key;
    ConstantType type;
    int leastItems = 1; // of a list, or columns of a grid
};

/// Every row that Table_Confige must hold. A missing or misspelt constant silently reads as zero in the game, so the
/// asset build checks the table against this list.
inline constexpr ConstantInfo kConstants[] = {
    {"bulletSpeed", ConstantType::Float},
    {"speedRatio1", ConstantType::Float},
    {"speedRatio2", ConstantType::Float},
    {"time1", ConstantType::Float},
    {"time2", ConstantType::Float},
    {"bulletNum1", ConstantType::Float},
    {"bulletNum2", ConstantType::Float},
    {"emit100Time", ConstantType::Float},
    {"ShouldRateLevel", ConstantType::IntList},
    {"TryGoldLineLevel", ConstantType::IntGrid, 2},
    {"TryUseBallLevel", ConstantType::IntList, 2},
    {"startRow", ConstantType::Int},
    {"startBallCount", ConstantType::Int},
    {"rowObstacleCount", ConstantType::Int},
    {"coinMaxCount", ConstantType::Int},
    {"lightningCount", ConstantType::Int},
    {"fissionRowBeg", ConstantType::Int},
    {"fissionRowEnd", ConstantType::Int},
    {"fissionCount", ConstantType::Int},
    {"rocketMin", ConstantType::Int},
    {"rocketMax", ConstantType::Int},
    {"cannonSpeed", ConstantType::Float},
    {"adddBallWeight", ConstantType::IntList},
    {"AddBallRewardADLevel", ConstantType::Int},
    {"GoldLineRewardADLevel", ConstantType::Int},
    {"TryUserBallID", ConstantType::Text},
    {"SubThrFreeCoinAward", ConstantType::Award},
    {"TipsUseGoidAimLevel", ConstantType::IntList},
    {"NewUserAddBallTime", ConstantType::Int},
    {"ShowLuckyBuffTime", ConstantType::FloatList, 2},
    {"LuckyPropTimes", ConstantType::Int},
    {"OpenLuckyPropLevel", ConstantType::Int},
    {"ShowLuckyPropInterval", ConstantType::Float},
    {"ShpwLuckyHide", ConstantType::IntList},
    {"PreWarPropOpenLevel", ConstantType::Int},
    {"PreWarPropGuideLevel", ConstantType::Int},
    {"TurnTableAwards", ConstantType::IntList},
    {"OpenTurnTableLevel", ConstantType::Int},
    {"DestoryCool", ConstantType::Int},
    {"DestoryNice", ConstantType::Int},
    {"DestoryGreat", ConstantType::Int},
    {"DestoryPerfect", ConstantType::Int},
    {"DestoryUnbelievable", ConstantType::Int},
    {"SnowCount", ConstantType::Int},
    {"ComMaxNum", ConstantType::Int},
    {"ComMaxClick", ConstantType::Int},
    {"ComCoinAppearProb", ConstantType::Int},
    {"ComCoinAppearCom", ConstantType::Int},
    {"GiftBarrierCoin", ConstantType::Int},
    {"ComPieceSpeed", ConstantType::Float},
    {"ComPauseTime", ConstantType::Float},
    {"ComDropSpeed", ConstantType::Float},
    {"ComShootBack", ConstantType::Float},
    {"ComTwoBack", ConstantType::Float},
    {"ComThreeBack", ConstantType::Float},
    {"ComFourBack", ConstantType::Float},
};

} // namespace vexa
