#pragma once

#include <memory>
#include <vector>

#include "board/BoardTypes.h"
#include "config/LevelData.h"
#include "game/GameDataRecord.h"
#include "game/GameStatistics.h"
#include "platform/base/Math.h"

namespace vexa {

class Brick;
class Game_Normal;

/// The snapshot of a brick game between two rounds, balls included, and the bricks that buffs placed on the board.
class GameRecord_Normal final : public GameDataRecord {
public:
    /// All three throw std::bad_cast for a game that is no Game_Normal.
    void Save(const GameBase& game) override;
    /// Every ball, of whatever kind, in launching order.
    void SaveBalls(const GameBase& game) override;
    void Recover(GameBase& game) const override;
    int RoundCount() const override { return mRoundCount; }
    /// Takes in a brick that a buff has placed on the board since the snapshot was taken.
    void AddExtraBrick(const Brick& brick);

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
        /// Placed by a buff: not part of the level, so that a win does not wait for it.
        bool mIsExtra;
    };

    struct BallRec {
        BallType mType;
        /// Counted apart on the launcher, as a bonus.
        bool bExtre;
        /// Whether it takes part in the next volley.
        bool bDisabled;
        /// A laser ball's reach.
        DirctionType mDir;
    };

    static BrickRec RecordOf(const Brick& brick, bool isExtra);
    static void RecoverExtra(Game_Normal& game, const BrickRec& saved);

    std::vector<BrickRec> mBrickList;
    std::vector<BallRec> mBallList;
    Vec2 mStartPos{};
    int mRoundCount = 0;
    int mMaxHp = 0;
    int mMinHp = 0;
    GameStatistics mGameStatistics;
};

} // namespace vexa
