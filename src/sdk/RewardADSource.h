#pragma once

#include <cstdint>

#include "platform/engine/Delegate.h"

namespace vexa {

/// Why a rewarded video is shown. Analytics reports the numbers, so new members go at the end.
enum class RewardADSource {
    None,
    Shop,
    Sign,
    StarBox,
    PropClearLine3,
    AddBall,
    GoldAnim,
    SubThr,
    TimeChest,
    MergeAddBrick,
    MergePreview,
    GiftBarrier,
    LuckyProp,
    BattleSceneAddBall,
    LuckyRoulette,
    PlayResReturnAddBall,
    TryBall,
    TryBrokenEffect,
    TurnTable,
};

/// Told, when a rewarded video closes, whether the player earned the reward.
using RewardCallback = Delegate<void(bool)>;

/// What the caller of an ad wants copied into that ad's report rows. The values mean nothing to the ads layer.
struct AdReportFields {
    std::int64_t scene1 = 0;
    int cid = 0;
    int completion = 0;
    int retry_show = 0;
};

} // namespace vexa
