#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "config/LevelData.h"

namespace vexa {

struct LevelRandom;
struct LevelStage;

/// Makes the rows of the endless mode from the stage, group and brick tables. A row's number is its bricks' strength.
class ClassicsLevel {
public:
    static constexpr int kColumns = LevelData::kStandardColumns;

    ClassicsLevel();

    /// None, with the reason logged, when the tables have nothing for that row.
    std::optional<BlockRow> CreatOneLineBlock(int row);

private:
    /// What the row being made may no longer get.
    struct Limits {
        bool noCoin = false;
        bool noObstacle = false;
    };

    /// Lists every way to place each number of bricks.
    void SiteCoding();
    int GetRandomGroupID(const LevelStage& stage);
    BlockRow CreateBlockData(int brickCount, const LevelRandom& group, int row) const;
    BlockData RandomBlockData(const LevelRandom& group, int row, Limits limits) const;
    BlockData GetAddBallBlockData() const;

    /// For each number of bricks, every way to place them: bit 0 is the leftmost column.
    std::array<std::vector<std::uint16_t>, kColumns + 1> mSiteCoding;
    /// (balls, weight)
    std::vector<std::pair<int, int>> mAddBallWeights;
    int mDayCoinMax;
    int mObstacleMaxCount;
    /// A stage keeps the group that was drawn for its first row.
    const LevelStage* mCurrentStage = nullptr;
    int mGroupId = 0;
};

} // namespace vexa
