/*
 * Answers the live events' questions by scanning the table rows anew on each call, with nothing
 * cached. Where several rows fit, most lookups take the first in table order, so the order of rows
 * matters.
 */
#include "config/EventTables.h"

#include "config/TypeExtend.h"
#include "data/GlobalData.h"

namespace vexa {

std::map<int, std::vector<std::string>> Table_WeeklyLevel::GetGradeToIDs() const {
    std::map<int, std::vector<std::string>> ids;
    for (const Record_WeeklyLevel* row : DataList())
        ids[row->grade].push_back(row->ID);
    return ids;
}

std::vector<std::string> Table_WeeklyLevel::GetIDsFromGrade(int grade) const {
    // Indexing adds an empty list for an unknown grade, but only to the temporary map, so the
    // caller gets an empty result.
    return GetGradeToIDs()[grade];
}

int Table_WeeklyLevel::GetWeeklyRandomCount(int grade) const {
    for (const Record_WeeklyLevel* row : DataList())
        if (row->grade == grade)
            return row->select_count;
    return 1;
}

const Record_WeeklyCorrect* Table_WeeklyCorrect::GetWeeklyCorrect() const {
    const int level = GlobalData::CurrentLevel();
    // Both ends belong to the band.
    for (const Record_WeeklyCorrect* row : DataList())
        if (row->min_level <= level && level <= row->max_level)
            return row;
    return nullptr;
}

std::map<int, std::vector<int>> Table_ClearOneLifeLevel::GetLevelsFromPhase(int phase) const {
    std::map<int, std::vector<int>> levels;
    for (const Record_ClearOneLifeLevel* row : DataList())
        if (row->phase == phase)
            levels[row->level_index] = TypeExtend::SplitInts(row->level_group, ';');
    return levels;
}

std::string Table_ClearOneLifeLevel::GetLevels(int phase, int index) const {
    for (const Record_ClearOneLifeLevel* row : DataList())
        if (row->phase == phase && row->level_index == index)
            return row->level_group;
    return {};
}

} // namespace vexa
