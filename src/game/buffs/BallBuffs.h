#pragma once

#include "config/LevelData.h"
#include "game/buffs/GameBuffer.h"

namespace vexa {

/// Adds balls for the rest of the level.
class GameBuf_AddBall final : public GameBuffer {
public:
    GameBuf_AddBall(int num, bool playEff) : mAddNum(num), mPlayEff(playEff) {}
    void Execute(Game_Normal& game) override;

private:
    int mAddNum;
    bool mPlayEff;
};

/// Doubles the balls of the next volley.
class GameBuf_DoubleBall final : public GameBuffer {
public:
    void Execute(Game_Normal& game) override;
};

/// Puts bomb balls at the head of the next volley.
class GameBuf_BombBall final : public GameBuffer {
public:
    explicit GameBuf_BombBall(int num) : mAddNum(num) {}
    void Execute(Game_Normal& game) override;

private:
    int mAddNum;
};

/// Puts laser balls at the head of the next volley.
class GameBuf_LaserBall final : public GameBuffer {
public:
    GameBuf_LaserBall(int num, DirctionType dir) : mAddNum(num), mDir(dir) {}
    void Execute(Game_Normal& game) override;

private:
    int mAddNum;
    DirctionType mDir;
};

/// Puts lightning balls at the head of the next volley.
class GameBuf_LightBall final : public GameBuffer {
public:
    explicit GameBuf_LightBall(int num) : mAddNum(num) {}
    void Execute(Game_Normal& game) override;

private:
    int mAddNum;
};

/// Has the player's balls sit out the next volley, and as many laser balls fly in their place.
class GameBuf_ToLaser final : public GameBuffer {
public:
    explicit GameBuf_ToLaser(DirctionType dir) : mDir(dir) {}
    void Execute(Game_Normal& game) override;

private:
    DirctionType mDir;
};

} // namespace vexa
