#pragma once

#include <string>

#include "framework/EventPayload.h"
#include "platform/base/Math.h"

namespace vexa {

class Brick;
struct LuckyPropData;
struct ResultData;

/// Events for the screens, sent through UIManager. What an event carries is declared below the enumeration.
enum class UIEvt {
    ShowProp,
    ShowRecycle,
    RecycleBalls,
    BulletSpeedUp,
    ScoreChange,
    GameOver,
    ClearAll,
    ClearAllDelay,
    Warning,
    ObtainGold,
    BattlePause,
    StatisticsOfAD,
    RoundBeg,
    RoundEnd,
    PropUseResult,
    PanelClose,
    PanelOpen,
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
    AimAngle,
    GuideEnd,
    TipGoldAim,
    UseLuckyRoulette,
    BuffEff,
    BuffAddBallEff,
    EnterFromLucky,
    ShowPropLabel,
    ShowHome,
    ShowMap,
    UseOfferProp,
    UsePreWarProp,
    ReturnAddBall,
    CloseTurnTable,
    CombineScore,
    CombineCoin,
    HammerFin,
    HammerInfo,
    GemChange,
};

template <>
inline constexpr int kEventCount<UIEvt> = static_cast<int>(UIEvt::GemChange) + 1;

/// The merge mode's result. Other modes send it without.
template <>
struct Payload<UIEvt::GameOver> : Carries<ResultData> {};
/// The brick that gave it.
template <>
struct Payload<UIEvt::ObtainGold> : Carries<Brick*> {};
template <>
struct Payload<UIEvt::GemChange> : Carries<Brick*> {};
/// The round. It is sent twice: without, then with it.
template <>
struct Payload<UIEvt::RoundBeg> : Carries<int> {};
/// The prop's id.
template <>
struct Payload<UIEvt::PropUseResult> : Carries<std::string> {};
/// The screen's name.
template <>
struct Payload<UIEvt::PanelClose> : Carries<std::string> {};
template <>
struct Payload<UIEvt::PanelOpen> : Carries<std::string> {};
/// The aim in degrees.
template <>
struct Payload<UIEvt::AimAngle> : Carries<float> {};
/// The lucky prop that was won.
template <>
struct Payload<UIEvt::EnterFromLucky> : Carries<LuckyPropData> {};
template <>
struct Payload<UIEvt::ShowPropLabel> : Carries<LuckyPropData> {};
/// The score.
template <>
struct Payload<UIEvt::CombineScore> : Carries<int> {};
/// The coins so far, and where the coin appeared.
template <>
struct Payload<UIEvt::CombineCoin> : Carries<int, Vec2> {};

} // namespace vexa
