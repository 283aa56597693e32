#pragma once

#include "config/rows/RecordBasic.h"

namespace vexa {

/// What an item is, and so how it is credited.
enum class PropType { Coin = 1, Prop, Ball, ThreeLine, BrickBrokenEffect };

/// What an achievement counts.
enum class AchiType { BrickNum = 1, UsePropNum, PassLevelNum, BallShootNum, AllStarNum, FirstPassNum };

/// Anything that can be awarded: coins, props, balls and break effects.
struct Record_Prop : RecordBasic {
    std::string Icon;
    std::string AwardIcon;
    int Type = 0;    // a PropType
    int BuyCost = 0; // coins for one use in play

    static const RowSchema& Schema();
};

/// A chest on the level road. Rows come in the order they are earned.
struct Record_LevelChest : RecordBasic {
    int NeedLevel = 0;
    std::string Award;

    static const RowSchema& Schema();
};

/// One step of the reward for collected stars.
struct Record_StarAward : RecordBasic {
    int Dif = 0;  // stars counted by the steps before it
    int Goal = 0; // stars needed within this step
    std::string Award;

    static const RowSchema& Schema();
};

/// An achievement.
struct Record_Achi : RecordBasic {
    std::string Icon;
    std::string Flag; // title
    std::string Info;
    std::string Goals; // its steps in order, separated by commas

    static const RowSchema& Schema();
};

/// One step of an achievement.
struct Record_AchiGoal : RecordBasic {
    int Goal = 0;    // an AchiType
    int DifNum = 0;  // the count at which the step starts
    int GoalNum = 0; // the count that completes it
    std::string Award;

    static const RowSchema& Schema();
};

/// One day of the sign-in calendar.
struct Record_Sign : RecordBasic {
    std::string Award;
    std::string ExtAward; // for watching a video

    static const RowSchema& Schema();
};

/// A task that may be drawn for a day.
struct Record_DailyTask : RecordBasic {
    using Reader = class Table_DailyTask;

    std::string Condition_Key; // the name of a DailyTaskType
    int Condition_Value = 0;
    int Difficulty = 0; // the pool it is drawn from, 1 to 3
    int Logo = 0;       // difficulty mark, 0 for none
    std::string Icon;   // what the task asks for: a clock for time, a star for stars
    std::string Award_ID;
    int Count = 0;
    std::string Description;

    static const RowSchema& Schema();
};

/// When a feature unlocks. The ID is its FuncKey.
struct Record_FuncOpen : RecordBasic {
    std::string Confige; // conditions, each "kind,value", separated by semicolons

    static const RowSchema& Schema();
};

using Table_Prop = Table<Record_Prop>;
using Table_LevelChest = Table<Record_LevelChest>;
using Table_StarAward = Table<Record_StarAward>;
using Table_Achi = Table<Record_Achi>;
using Table_AchiGoal = Table<Record_AchiGoal>;
using Table_Sign = Table<Record_Sign>;
using Table_FuncOpen = Table<Record_FuncOpen>;

} // namespace vexa
