#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/EventPayload.h"
#include "platform/base/Math.h"

namespace vexa {

class GameBuffer;
class SceneObject;

/// Events of the play scene, sent to the running game and to single balls, bricks and merge pieces. What an event
/// carries is declared below the enumeration.
enum class SceneEvt {
    Collide,
    LastBlow,
    Bombed,
    Laser,
    CellDie,
    Scatte,
    RoundBeg,
    RoundEnd,
    CoverBullet,
    PlayAnimation,
    PlayFinished,
    BulletSpeedUp,
    Refresh,
    ScatteButtle,
    Lightning,
    Prism,
    Fission,
    EnterGrid,
    LeaveGrid,
    AllowPass,
    PauseGame,
    RestorGame,
    LeaveGame,
    BeginShoot,
    PropAddBall,
    PropMissile,
    PropClearLine1,
    PropClearLine3,
    PropBackRound,
    PropRebound,
    FakeHandPos,
    ThinkingdataItem,
    ChangeUseBall,
    ChangeBrokenEffect,
    UseGoldLine,
    UseNormalLine,
    RefreshImg,
    EnterScene,
    AddBall,
    ShakeScreen,
    BallMove,
    BallSpeedChange,
    MeetBound,
    MeetRecover,
    MeetLaser,
    MeetPrism,
    MeetScatte,
    MeetAddBall,
    MeetCoin,
    MeetReBound,
    MeetBrick,
    MeetSend,
    MeetCannon,
    MeetGift,
    SlidingBlock,
    Brust,
    Rocket,
    NewUserAddBall,
    TryUseBall,
    TryGoldLine,
    GetAimAngle,
    ChangeAimAngle,
    AttachPos,
    SnowFrost,
    PieceMove,
    Combine,
    Merged,
    UsePause,
    UseHammer,
    UnUseHammer,
    OnHammer,
    PieceDestory,
    CreatPiece,
    LookNext,
    RetainThreeLine,
    MeetPiece,
    CombineGuide,
    AddBuff,
    CleanAll,
};

template <>
inline constexpr int kEventCount<SceneEvt> = static_cast<int>(SceneEvt::CleanAll) + 1;

// Whether a prop is used for free, or paid for by the one who sends it.
template <>
struct Payload<SceneEvt::PropAddBall> : Carries<bool> {};
template <>
struct Payload<SceneEvt::PropMissile> : Carries<bool> {};
template <>
struct Payload<SceneEvt::PropClearLine1> : Carries<bool> {};
/// Free; and the discount in tenths, which only a paid use carries.
template <>
struct Payload<SceneEvt::PropClearLine3> : Carries<bool, Optional<int>> {};
template <>
struct Payload<SceneEvt::PropBackRound> : Carries<bool> {};
template <>
struct Payload<SceneEvt::PropRebound> : Carries<bool> {};

/// The ball's id. It is also sent without, for the screens; the game passes it on to the balls without.
template <>
struct Payload<SceneEvt::ChangeUseBall> : Carries<std::string> {};
/// The effect's id.
template <>
struct Payload<SceneEvt::ChangeBrokenEffect> : Carries<std::string> {};
/// Where the balls gather, and whether they are called back together.
template <>
struct Payload<SceneEvt::MeetRecover> : Carries<Vec2, bool> {};
/// Where the ball leaves the teleport; sent without once the teleport is gone, which only a plain listener hears.
template <>
struct Payload<SceneEvt::MeetSend> : Carries<Vec2> {};
/// The cannon's turn in degrees; sent without once the cannon is gone.
template <>
struct Payload<SceneEvt::MeetCannon> : Carries<float> {};
/// Where the slider stands (negative clears the aim), and whether to fire.
template <>
struct Payload<SceneEvt::SlidingBlock> : Carries<float, bool> {};
/// How many balls the new player is given.
template <>
struct Payload<SceneEvt::NewUserAddBall> : Carries<int> {};
/// The sprite of the ball to try.
template <>
struct Payload<SceneEvt::TryUseBall> : Carries<std::string> {};
/// The aim in degrees.
template <>
struct Payload<SceneEvt::ChangeAimAngle> : Carries<float> {};
/// Where the piece merges.
template <>
struct Payload<SceneEvt::Combine> : Carries<Vec2> {};
/// Whether the pieces are frozen.
template <>
struct Payload<SceneEvt::UsePause> : Carries<bool> {};
/// The number on the new piece.
template <>
struct Payload<SceneEvt::CreatPiece> : Carries<int> {};
/// The pointer's x on the screen.
template <>
struct Payload<SceneEvt::CombineGuide> : Carries<float> {};
/// To the game, the buffs it gains; to the waiting ball, the effect it wears.
template <>
struct Payload<SceneEvt::AddBuff> : OneOf<Carries<std::vector<std::shared_ptr<GameBuffer>>>, Carries<SceneObject*>> {};

} // namespace vexa
