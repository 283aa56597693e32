#pragma once

#include <utility>

#include "config/TableBasic.h"
#include "config/rows/PlayRows.h"

namespace vexa {

/// A weighted group of bricks of the endless mode.
struct LevelRandom : RecordBasic {
    int id = 0;
    std::vector<std::pair<int, int>> brick_weight; // (ID in Table_Brick, weight)

    /// Throws std::invalid_argument for a part that is not an integer.
    static LevelRandom GetLevelRandom(const Record_LevelRandom& row);
};

/// What the rows of one stretch of the endless mode are made of.
struct LevelStage : RecordBasic {
    int min_row = 0;
    int max_row = 0;
    std::vector<int> random_group;
    std::vector<std::pair<int, int>> brick_count;   // (least, most); a row gets the sum of one draw from each
    std::vector<std::pair<int, int>> double_weight; // (bricks with doubled numbers, weight)
    int all_double_weight = 0;

    /// Throws std::invalid_argument for a part that is not an integer.
    static LevelStage GetLevelStage(const Record_LevelStage& row);
};

/// The brick groups of the endless mode, parsed once at load.
class Table_LevelRandom : public Table<Record_LevelRandom> {
public:
    void ToDictionary() override;
    const LevelRandom* GetLevelRandomFromID(std::string_view id) const;

private:
    std::vector<LevelRandom> mGroups;
};

/// The stages of the endless mode, parsed once at load.
class Table_LevelStage : public Table<Record_LevelStage> {
public:
    void ToDictionary() override;
    /// The first stage that holds the row; past them all, the one that reaches furthest. Null when there are none.
    const LevelStage* GetLevelStageFromRow(int row) const;

private:
    std::vector<LevelStage> mStages;
};

} // namespace vexa
