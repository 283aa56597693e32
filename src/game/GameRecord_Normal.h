#pragma once

#include <memory>
#include <vector>

#include "board/BoardTypes.h"
#include "config/LevelData.h"
#include "game/GameDataRecord.h"
#include "game/GameStatistics.h"
#include "platform/base/Math.h"

namespace vexa {

/// The snapshot of a brick game between two rounds, balls included.
class GameRecord_Normal final : public GameDataRecord {
public:
    /// Both throw std::bad_cast for a game that is no Game_Normal.
    void Save(const GameBase& game) override;
    void SaveBalls(const GameBase& game) override;
    void Recover(GameBase& game) const override;
    int RoundCount() const override { return mRoundCount; }

private:
    struct BrickRec {
        /// Shared with the brick. Play melts the ice in it, so that value is kept apart.
        std::shared_ptr<BlockData> mBlockData;
        int mHp;
        int mIceValue;
        DirctionType mHeading;
        /// The anchor cell; off the board for a brick that is on none.
        int mLine;
        int mRow;
        bool mIsDie;
        bool mIsInstant;
        bool mIsOpen;
    };

    struct BallRec {
        BallType mType;
        /// Counted apart on the launcher, as a bonus.
        bool bExtre;
    };

    std::vector<BrickRec> mBrickList;
    std::vector<BallRec> mBallList;
    Vec2 mStartPos{};
    int mRoundCount = 0;
    int mMaxHp = 0;
    int mMinHp = 0;
    GameStatistics mGameStatistics;
};

} // namespace vexa
