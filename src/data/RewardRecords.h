#pragma once

#include <string>

#include "platform/base/JsonFields.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// What the screen that offers to double a reward is opened with.
struct DoubleAwardData {
    std::string awards;               // an award string
    Delegate<void(bool)> getCallback; // told whether the doubled award was taken
};

enum class LuckyPropType {
    None,
    FirstRoundDouble,
    AddBall10,
    AddBall15,
    AddBall20,
    Add10VLaserBalls,
    Add10HLaserBalls,
    Add10CLaserBalls,
    Add10BoomBalls,
    Add10CircleLaserBalls,
    Add10LightingBall,
};

/// The bonus of a lucky-prop offer, carried from the home page into the level it was granted for.
struct LuckyPropData {
    LuckyPropType type = LuckyPropType::None;
    int mCurrentLevel = 0;
};

/// One item of a redeemed gift code. For PropId::UnKnown, `value` is a level and `commond` a star count.
struct gift {
    std::string itemid;
    int value = 0;
    std::string commond;

    void Fields(JsonFields& field) { field("itemid", itemid)("value", value)("commond", commond); }
};

/// One day of the sign-in calendar.
struct SignItemData {
    int day = 0;
    bool ifSign = false;
    bool ifToDay = false;
    std::string awardId;
    int awardNum = 0;
};

/// How the player took, or left, an offer, as analytics numbers it.
struct TrackUseWay {
    static constexpr int GiftBox_NoUse = 1;
    static constexpr int GiftBox_CostCoin = 2;
    static constexpr int GiftBox_RewardAD = 3;
    static constexpr int LuckyBuff_NoUse = 1;
    static constexpr int LuckyBuff_Use = 2;
    static constexpr int Ball_CostCoin = 1;
    static constexpr int Ball_RewardAD = 2;
};

} // namespace vexa
