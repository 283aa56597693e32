#pragma once

#include "config/rows/RecordBasic.h"

namespace vexa {

/// One stage of the time chest. The ID is the position of the row, from 0.
struct Record_TimeChest : RecordBasic {
    int InitLevel = 0;
    int TriggerLevel = 0; // levels after InitLevel before the chance starts to grow
    float RemainTime = 0; // seconds a chest stays
    float InitRate = 0;
    float PassRate = 0;            // chance added by a win
    float UnPassRate = 0;          // chance added by a loss
    std::string TargetLevelWeight; // levels to pass, one number or "levels:weight,levels:weight"
    std::string BoxDate;           // coin prizes, "count:least-most,count:least-most"

    static const RowSchema& Schema();
};

/// One stop of the star-collect event, in four variants. Stars count twice on a double level.
struct Record_StarCollectLevel : RecordBasic {
    int level1_id = 0;
    bool level1_double = false;
    int level2_id = 0;
    bool level2_double = false;
    int level3_id = 0;
    bool level3_double = false;
    int level4_id = 0;
    bool level4_double = false;

    static const RowSchema& Schema();
};

/// What the chests of the live events have in common.
struct EventChestRow : RecordBasic {
    std::string Close_Texture;
    std::string Open_Texture;
    std::string Close_Effect;
    std::string Open_Effect;
    std::string Award;
};

/// A chest of the star-collect event.
struct Record_StarCollectChest : EventChestRow {
    int Count = 0; // stars needed

    static const RowSchema& Schema();
};

/// A chest of the weekly contest.
struct Record_WeeklyChest : EventChestRow {
    int Count = 0; // gems needed

    static const RowSchema& Schema();
};

/// The chest of one phase of the clear-one-life event.
struct Record_ClearOneLifeAward : EventChestRow {
    int Num = 0;

    static const RowSchema& Schema();
};

/// A level of the weekly contest.
struct Record_WeeklyLevel : RecordBasic {
    using Reader = class Table_WeeklyLevel;

    int level_id = 0;
    std::string level_name;
    int grade = 0;        // 1 to 5
    int difficulty = 0;   // marks shown
    int item_count = 0;   // gems in the level
    int select_count = 0; // levels dealt from this grade before moving up

    static const RowSchema& Schema();
};

/// How many more weekly levels of the first three grades a band of players is dealt.
struct Record_WeeklyCorrect : RecordBasic {
    using Reader = class Table_WeeklyCorrect;

    int min_level = 0;
    int max_level = 0;
    int extra_1 = 0;
    int extra_2 = 0;
    int extra_3 = 0;

    static const RowSchema& Schema();
};

/// A rival in the weekly contest. The ID is the number the backend sends.
struct Record_RobotConfige : RecordBasic {
    std::string name;
    int icon_id = 0; // avatar, from 1

    static const RowSchema& Schema();
};

/// The reward for a final rank of the weekly contest. The ID is the rank.
struct Record_WeeklyRankChest : RecordBasic {
    std::string texture;
    std::string Award;

    static const RowSchema& Schema();
};

/// The levels that one slot of the clear-one-life event chooses from.
struct Record_ClearOneLifeLevel : RecordBasic {
    using Reader = class Table_ClearOneLifeLevel;

    int phase = 0;
    int level_index = 0;
    std::string level_group; // level numbers separated by semicolons

    static const RowSchema& Schema();
};

using Table_TimeChest = Table<Record_TimeChest>;
using Table_StarCollectLevel = Table<Record_StarCollectLevel>;
using Table_StarCollectChest = Table<Record_StarCollectChest>;
using Table_WeeklyChest = Table<Record_WeeklyChest>;
using Table_ClearOneLifeAward = Table<Record_ClearOneLifeAward>;
using Table_RobotConfige = Table<Record_RobotConfige>;
using Table_WeeklyRankChest = Table<Record_WeeklyRankChest>;

} // namespace vexa
