#pragma once

namespace vexa {

/// Events for the screens, sent through UIManager. Arguments, if any, are in brackets.
enum class UIEvt {
    ShowProp,
    ShowRecycle,
    RecycleBalls,
    BulletSpeedUp,
    ScoreChange,
    GameOver, // merge mode: [its result]; other modes: no arguments
    ClearAll,
    ClearAllDelay,
    Warning,
    ObtainGold, // [the brick that gave it]
    BattlePause,
    StatisticsOfAD,
    RoundBeg, // sent twice: without arguments, then [int round]
    RoundEnd,
    PropUseResult, // [text prop id]
    PanelClose,    // [text screen name]
    PanelOpen,     // [text screen name]
    BeginShoot,
    BeginGuide,
    StartUnLimitProp,
    OtherUnKnownProp,
    BackRoundGuide,
    GuidePropHide,
    GuidePropShow,
    SliderGuide,
    GetLevel,
    HideSliderGuide,
    HideBattlePropBar,
    AimAngle, // [float degrees]
    GuideEnd,
    TipGoldAim,
    UseLuckyRoulette,
    BuffEff,
    BuffAddBallEff,
    EnterFromLucky, // [LuckyPropData]
    ShowPropLabel,  // [LuckyPropData]
    ShowHome,
    ShowMap,
    UseOfferProp,
    UsePreWarProp,
    ReturnAddBall,
    CloseTurnTable,
    CombineScore, // [int score]
    CombineCoin,  // [int coins so far, Vec2 where the coin appeared]
    HammerFin,
    HammerInfo,
    GemChange, // [the brick that gave it]
};

} // namespace vexa
