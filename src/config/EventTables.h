#pragma once

#include <map>

#include "config/TableBasic.h"
#include "config/rows/EventRows.h"
#include "config/rows/ProgressRows.h"
#include "config/rows/ShopRows.h"

namespace vexa {

/// The levels of the weekly contest, which are dealt by grade.
class Table_WeeklyLevel : public Table<Record_WeeklyLevel> {
public:
    std::map<int, std::vector<std::string>> GetGradeToIDs() const;
    std::vector<std::string> GetIDsFromGrade(int grade) const;
    /// How many levels of a grade are dealt before the next grade; 1 for a grade without rows.
    int GetWeeklyRandomCount(int grade) const;
};

/// The extra weekly levels by band of player levels.
class Table_WeeklyCorrect : public Table<Record_WeeklyCorrect> {
public:
    /// The first band that holds the player's current level, or null.
    const Record_WeeklyCorrect* GetWeeklyCorrect() const;
};

/// The candidate levels of the clear-one-life event.
class Table_ClearOneLifeLevel : public Table<Record_ClearOneLifeLevel> {
public:
    /// The candidates of each slot of a phase. Throws std::invalid_argument for one that is not a number.
    std::map<int, std::vector<int>> GetLevelsFromPhase(int phase) const;
    /// The candidates of one slot as they are written; empty when there is no such slot.
    std::string GetLevels(int phase, int index) const;
};

/// What a subscriber gets every day.
class Table_SubScriptionDailyAward : public Table<Record_SubScriptionDailyAward> {
public:
    const std::vector<const Record_SubScriptionDailyAward*>& GetAllAward() const { return DataList(); }
};

/// The tasks that a day's draw chooses from.
class Table_DailyTask : public Table<Record_DailyTask> {
public:
    const std::vector<const Record_DailyTask*>& GetAllTask() const { return DataList(); }
};

} // namespace vexa
