#pragma once

namespace vexa {

/// Events of the play scene, sent to the running game and to single balls, bricks and merge pieces.
/// Arguments, if any, are in brackets.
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
    PropAddBall,    // [bool free]
    PropMissile,    // [bool free]
    PropClearLine1, // [bool free]
    PropClearLine3, // [bool free, int discount in tenths (optional)]
    PropBackRound,  // [bool free]
    PropRebound,    // [bool free]
    FakeHandPos,
    ThinkingdataItem,
    ChangeUseBall,      // [text ball id]; passed on to the balls without arguments
    ChangeBrokenEffect, // [text effect id]
    UseGoldLine,
    UseNormalLine,
    RefreshImg,
    EnterScene,
    AddBall,
    ShakeScreen,
    BallMove,
    BallSpeedChange,
    MeetBound,
    MeetRecover, // [Vec2 gathering point, bool called back together]
    MeetLaser,
    MeetPrism,
    MeetScatte,
    MeetAddBall,
    MeetCoin,
    MeetReBound,
    MeetBrick,
    MeetSend,   // [Vec2 exit position]
    MeetCannon, // [float degrees]
    MeetGift,
    SlidingBlock, // [float slider position, negative clears the aim; bool fire]
    Brust,
    Rocket,
    NewUserAddBall, // [int balls]
    TryUseBall,     // [text ball sprite]
    TryGoldLine,
    GetAimAngle,
    ChangeAimAngle, // [float degrees]
    AttachPos,
    SnowFrost,
    PieceMove,
    Combine, // [Vec2 where the piece merges]
    Merged,
    UsePause, // [bool frozen]
    UseHammer,
    UnUseHammer,
    OnHammer,
    PieceDestory,
    CreatPiece, // [int number]
    LookNext,
    RetainThreeLine,
    MeetPiece,
    CombineGuide, // [float screen x]
    AddBuff,      // to the game: [list of buffs]; to the waiting ball: [effect object]
    CleanAll,
};

} // namespace vexa
