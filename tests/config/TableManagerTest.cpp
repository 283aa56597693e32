/*
 * Feeds JSON rows to the config tables and checks what their lookups return and which faults reach
 * the log. SetRows replaces the rows of one record type, and the test then reads them back through
 * TableManager or the table's own queries; without that call the shipped rows are in place. Some
 * faults add a line to log.errors and others throw, so tests that count errors depend on starting
 * with an empty log.
 */
#include <gmock/gmock.h>

#include "config/rows/RowSchema.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using TableManagerTest = FrameworkTest;

TEST_F(TableManagerTest, EveryShippedTableLoads) {
    EXPECT_THAT(log.errors, IsEmpty());
    for (const RowSchema* schema : RegisteredSchemas())
        EXPECT_NE(TableManager::GetTableType(schema->tableName), nullptr) << schema->tableName;
    EXPECT_EQ(TableManager::GetProp("1001")->Type, static_cast<int>(PropType::Coin));
    EXPECT_EQ(TableManager::GetTable<Table_Ab>(), nullptr);
    EXPECT_EQ(TableManager::GetRecord<Record_Ab>("1"), nullptr);
}

TEST_F(TableManagerTest, AMissingTableIsLoggedAndEmpty) {
    Table_Ab table;
    EXPECT_FALSE(table.Init());
    EXPECT_EQ(log.errors.back(), "read table meet error the table isTable_Ab");
    EXPECT_THAT(table.DataList(), IsEmpty());
}

TEST_F(TableManagerTest, RowsAreFoundByTheirExactId) {
    SetRows<Record_Sound>(R"([{"ID": "12", "volume": 80, "delay": 0.5, "loop": true}, {"ID": "Hit"}])");
    const auto* row = TableManager::GetRecord<Record_Sound>(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::tie(row->volume, row->delay, row->loop, row->Type), std::tuple(80, 0.5f, true, 0));
    // IDs are compared as text, so 012 and 12.0 miss although they equal 12 as numbers, and hit
    // misses Hit by its case.
    for (const char* id : {"012", "12 ", "12.0", "hit", ""})
        EXPECT_EQ(TableManager::GetRecord<Record_Sound>(id), nullptr) << id;
}

TEST_F(TableManagerTest, SortingTheListLeavesTheRowsWhereTheyAre) {
    SetRows<Record_Ball>(R"([{"ID": "a"}, {"ID": "b"}])");
    const auto* a = TableManager::GetRecord<Record_Ball>("a");
    std::ranges::reverse(TableManager::GetTable<Table_Ball>()->DataList());
    // The reversed list reads b, a. Getting the same pointer back shows that only the order of the
    // list changed, so pointers handed out earlier still hold.
    EXPECT_EQ(TableManager::Rows<Record_Ball>().back(), a);
    EXPECT_EQ(a->ID, "a");
}

TEST_F(TableManagerTest, BadRowsAreReported) {
    SetRows<Record_Prop>(R"([{"ID": "1", "Type": 1}, {"ID": "1", "Type": 2}, {"Type": 3}])");
    // One error is for the second row with ID 1, the other for the row without an ID. The first of
    // the duplicates wins, so Type stays 1.
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_EQ(TableManager::GetProp("1")->Type, 1);

    EXPECT_THROW(SetRows<Record_Prop>(R"([{"ID": "1"}, {"ID": "2", "Type": []}])"), std::runtime_error);
    // A value of the wrong kind empties the whole table: neither row 1 of this text nor the rows
    // set before it survive.
    EXPECT_THAT(TableManager::Rows<Record_Prop>(), IsEmpty());
    EXPECT_EQ(TableManager::GetProp("1"), nullptr);
}

TEST_F(TableManagerTest, ARowPastAllStagesGetsTheFirstThatReachesFurthest) {
    const auto stage = [](const char* range) {
        return fmt::format(R"({{"ID": "{}", "group_id": "1,2", "brick_count": "1,2|0,3", "double_pro": "0,7|1,3"}})",
                           range);
    };
    SetRows<Record_LevelStage>(fmt::format("[{},{},{}]", stage("1-10"), stage("8-30"), stage("20-30")));
    const auto& table = *TableManager::GetTable<Table_LevelStage>();
    // Rows 10 and 25 each lie in two ranges, and the earlier stage wins. Row 99 lies past them
    // all; 8-30 and 20-30 both reach 30, so again the earlier one is returned.
    for (const auto& [row, id] : {std::pair{1, "1-10"}, {10, "1-10"}, {11, "8-30"}, {25, "8-30"}, {99, "8-30"}})
        EXPECT_EQ(table.GetLevelStageFromRow(row)->ID, id) << row;

    const LevelStage& first = *table.GetLevelStageFromRow(1);
    EXPECT_THAT(first.random_group, ElementsAre(1, 2));
    EXPECT_THAT(first.brick_count, ElementsAre(Pair(1, 2), Pair(0, 3)));
    EXPECT_EQ(first.all_double_weight, 10);

    SetRows<Record_LevelStage>("[]");
    EXPECT_EQ(table.GetLevelStageFromRow(1), nullptr);
}

TEST_F(TableManagerTest, AMalformedGroupKeepsWhatCameBeforeTheFault) {
    SetRows<Record_LevelRandom>(R"([{"ID": "1", "brick_weight": "1,5|2|3,5"}, {"ID": "2", "brick_weight": "x,1"}])");
    const auto& table = *TableManager::GetTable<Table_LevelRandom>();
    // The group 2 has no weight, so reading stops there and the well-formed 3,5 after it is
    // dropped too.
    EXPECT_THAT(table.GetLevelRandomFromID("1")->brick_weight, ElementsAre(Pair(1, 5)));
    EXPECT_EQ(table.GetLevelRandomFromID("2"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("1,5|2|3,5"), HasSubstr("\"x\"")));
}

TEST_F(TableManagerTest, EventLevelsAreLookedUpByGradeAndPhase) {
    SetRows<Record_WeeklyLevel>(R"([{"ID": "c", "grade": 2, "select_count": 4}, {"ID": "a", "grade": 1},
                                    {"ID": "b", "grade": 2, "select_count": 9}])");
    const auto& weekly = *TableManager::GetTable<Table_WeeklyLevel>();
    EXPECT_THAT(weekly.GetIDsFromGrade(2), ElementsAre("c", "b"));
    // Rows c and b both have grade 2; the count comes from c, the first in table order. A grade
    // without rows gives 1.
    EXPECT_EQ(weekly.GetWeeklyRandomCount(2), 4);
    EXPECT_EQ(weekly.GetWeeklyRandomCount(5), 1);

    SetRows<Record_ClearOneLifeLevel>(R"([{"ID": "1", "phase": 1, "level_index": 1, "level_group": "5"},
                                          {"ID": "2", "phase": 1, "level_index": 1, "level_group": "3;7;12"},
                                          {"ID": "3", "phase": 2, "level_index": 2, "level_group": "9"}])");
    const auto& oneLife = *TableManager::GetTable<Table_ClearOneLifeLevel>();
    // Two rows share phase 1 and level_index 1. This map keeps the later one, while GetLevels
    // returns the text of the first.
    EXPECT_THAT(oneLife.GetLevelsFromPhase(1), ElementsAre(Pair(1, ElementsAre(3, 7, 12))));
    EXPECT_EQ(oneLife.GetLevels(1, 1), "5");
    EXPECT_EQ(oneLife.GetLevels(2, 1), "");
}

} // namespace
} // namespace vexa
