#pragma once

namespace vexa {

/// What coins were spent on. Analytics reports the numbers, so new members go at the end.
enum class ConsumeWay {
    None,
    Boom,
    SubOne,
    AddBall,
    Shield,
    Rollback,
    SubThree,
    StarCollectVit,
    DelayDrop,
    Hammer,
    Get512,
    ReviewNext,
    RetainThreeLine,
    WeeklyReroll,
    WeeklyVit,
    GiftBarrierBuff,
    PreWarProp,
    ClearOneLifeVit,
    BuyBall,
    BuyBrickEffect,
};

} // namespace vexa
