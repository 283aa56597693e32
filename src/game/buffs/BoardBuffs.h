#pragma once

#include <string>

#include "config/LevelData.h"
#include "game/buffs/GameBuffer.h"

namespace vexa {

class Lattice;

/// Puts new bricks on free cells among the others. They are not part of the level: a win does not wait for them. A
/// rollback to a board from before they came takes them away, and one to a board that held them gives them back.
class GameBuf_InitAddBrick final : public GameBuffer {
public:
    /// `playEff`, unless empty, marks the cells at once; the bricks follow after `delayInit` seconds.
    GameBuf_InitAddBrick(const BlockData& data, int num, std::string playEff, float delayInit)
        : mBlockData(std::make_shared<BlockData>(data)), mNum(num), mPlayEff(std::move(playEff)),
          mDelayFinsh(delayInit) {}

    void Execute(Game_Normal& game) override;
    void Advance(Game_Normal& game, float seconds) override;
    bool IfFinsh() const override { return mDelayFinsh <= 0; }

private:
    std::shared_ptr<BlockData> mBlockData;
    int mNum;
    std::string mPlayEff;
    float mDelayFinsh;
    std::vector<Lattice*> mWaitingCells;
};

/// Turns plain bricks of the level into another kind: `num` of those on the board, then one in each further stretch
/// of `step` rows, as long as the stretch has at least `stepMin`.
class GameBuf_PrewarProp final : public GameBuffer {
public:
    GameBuf_PrewarProp(const BlockData& data, int num, int step, int stepMin, float hpRate)
        : mBlockData(data), mNum(num), mStep(step), mStepMin(stepMin), mHpRate(hpRate) {}

    void Execute(Game_Normal& game) override;

private:
    void CreatFirstScreen(Game_Normal& game, int lastLine);
    void CreatOther(Game_Normal& game, int firstRow, int rowCount);
    void Convert(BlockData& record) const;

    BlockData mBlockData;
    int mNum;
    int mStep;
    int mStepMin;
    float mHpRate;
};

/// Applies the missile, the line clear, the shield or the extra balls free of charge.
class GameBuf_UseProp final : public GameBuffer {
public:
    explicit GameBuf_UseProp(std::string propId) : mPropId(std::move(propId)) {}
    void Execute(Game_Normal& game) override;

private:
    std::string mPropId;
};

} // namespace vexa
