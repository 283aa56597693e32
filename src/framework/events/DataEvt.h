#pragma once

#include <cstdint>

#include "framework/EventPayload.h"

namespace vexa {

/// News about the player's data, sent by GlobalData. What an event carries is declared below the enumeration.
enum class DataEvt {
    CoinChange,
    LevelChange,
    LevelFirstPass,
    PropChange,
    LanChange,
    BallChange,
    BrickBrokenEffectChange,
    AchiChange,
    BuyChange,
    ReLoad,
    SignState,
    HadBuyGift,
    ShowGift,
    HideGift,
    GiftPop,
    ActivityChange,
    LoginEnd,
    ActivityTime,
    ActivityOpen,
    ActivityClose,
    VitChange,
    GiftState,
    ClassicsFallRow,
    AddBallOpen,
    AddBallClose,
    FirstEnterGame,
    AvatarOrNickChange,
    ShowTimeChest,
    FinishTimeChest,
    CloseTimeChest,
    ShowExclusiveOffer,
    CloseExclusiveOffer,
    BuyExclusiveOffer,
    BuyDiscountPackage,
};

template <>
inline constexpr int kEventCount<DataEvt> = static_cast<int>(DataEvt::BuyDiscountPackage) + 1;

/// The level, and its stars.
template <>
struct Payload<DataEvt::LevelFirstPass> : Carries<int, int> {};
/// When the sale ends, in server seconds.
template <>
struct Payload<DataEvt::ShowGift> : Carries<std::int64_t> {};
/// The round.
template <>
struct Payload<DataEvt::ClassicsFallRow> : Carries<int> {};
/// Whether the offer starts now.
template <>
struct Payload<DataEvt::ShowExclusiveOffer> : Carries<bool> {};

} // namespace vexa
