#pragma once

namespace vexa {

/// News about the player's data, sent by GlobalData. Arguments, if any, are in brackets.
enum class DataEvt {
    CoinChange,
    LevelChange,
    LevelFirstPass, // [int level, int stars]
    PropChange,
    LanChange,
    BallChange,
    BrickBrokenEffectChange,
    AchiChange,
    BuyChange,
    ReLoad,
    SignState,
    HadBuyGift,
    ShowGift, // [int64 time]
    HideGift,
    GiftPop,
    ActivityChange,
    LoginEnd,
    ActivityTime,
    ActivityOpen,
    ActivityClose,
    VitChange,
    GiftState,
    ClassicsFallRow, // [int round]
    AddBallOpen,
    AddBallClose,
    FirstEnterGame,
    AvatarOrNickChange,
    ShowTimeChest,
    FinishTimeChest,
    CloseTimeChest,
    ShowExclusiveOffer, // [bool]
    CloseExclusiveOffer,
    BuyExclusiveOffer,
    BuyDiscountPackage,
};

} // namespace vexa
