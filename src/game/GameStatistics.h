#pragma once

namespace vexa {

/// What the player has achieved in the running game. Snapshots copy it, so it goes back with a rollback.
class GameStatistics {
public:
    int Score() const { return mScores; }
    int Bricks() const { return mBricks; }
    int Gems() const { return mGems; }

    void AddScore(int num) { mScores += num; }
    void AddBrick(int num) { mBricks += num; }
    void AddGem(int num) { mGems += num; }
    void Clear() { *this = {}; }

private:
    int mScores = 0;
    int mBricks = 0;
    int mGems = 0;
};

} // namespace vexa
