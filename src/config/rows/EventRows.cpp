/*
 * Ties the columns of the event tables to the fields of their records. Each Schema builds a static
 * description on its first call and returns the same object from then on, so callers may keep the
 * reference. An entry pairs a column name with a pointer to a member, and may add a Content tag
 * that tells what the value refers to. The compiler catches a misspelled member but not a
 * misspelled column name, so a renamed column has to be changed here by hand. The inherited ID is
 * not listed among the columns.
 */
#include "config/rows/EventRows.h"

#include "config/rows/RowSchema.h"

namespace vexa {

// TargetLevelWeight and BoxDate hold packed lists but are plain text columns without a tag, so
// nothing in this schema describes their inner format. A target of "5:2,8:1" stays one string in
// the record.
const RowSchema& Record_TimeChest::Schema() {
    using Row = Record_TimeChest;
    static const RowSchema schema{"TimeChest",
                                  {
                                      {"InitLevel", &Row::InitLevel},
                                      {"TriggerLevel", &Row::TriggerLevel},
                                      {"RemainTime", &Row::RemainTime},
                                      {"InitRate", &Row::InitRate},
                                      {"PassRate", &Row::PassRate},
                                      {"UnPassRate", &Row::UnPassRate},
                                      {"TargetLevelWeight", &Row::TargetLevelWeight},
                                      {"BoxDate", &Row::BoxDate},
                                  }};
    return schema;
}

// Each variant is a pair: level2_double belongs to level2_id. An ID column also names the table it
// points into, since the number alone does not tell. Another variant would need two new fields and
// two new entries.
const RowSchema& Record_StarCollectLevel::Schema() {
    using Row = Record_StarCollectLevel;
    static const RowSchema schema{"StarCollectLevel",
                                  {
                                      {"level1_id", &Row::level1_id, Content::Id, "Table_Level"},
                                      {"level1_double", &Row::level1_double},
                                      {"level2_id", &Row::level2_id, Content::Id, "Table_Level"},
                                      {"level2_double", &Row::level2_double},
                                      {"level3_id", &Row::level3_id, Content::Id, "Table_Level"},
                                      {"level3_double", &Row::level3_double},
                                      {"level4_id", &Row::level4_id, Content::Id, "Table_Level"},
                                      {"level4_double", &Row::level4_double},
                                  }};
    return schema;
}

// The columns shared by the three chest tables, bound to the base record so that one list serves
// every derived row. The vector is made anew on each call, but the callers use it only while they
// build their static schema. A column added here is added to all three tables.
static std::vector<Column> EventChestColumns() {
    return {
        {"Close_Texture", &EventChestRow::Close_Texture, Content::Texture},
        {"Open_Texture", &EventChestRow::Open_Texture, Content::Texture},
        {"Close_Effect", &EventChestRow::Close_Effect, Content::Template},
        {"Open_Effect", &EventChestRow::Open_Effect, Content::Template},
        {"Award", &EventChestRow::Award, Content::Award},
    };
}

// Only the column that is special to this table is written here; the shared ones follow as a
// separate argument.
const RowSchema& Record_StarCollectChest::Schema() {
    using Row = Record_StarCollectChest;
    static const RowSchema schema("StarCollectChest", {{"Count", &Row::Count}}, EventChestColumns());
    return schema;
}

const RowSchema& Record_WeeklyChest::Schema() {
    using Row = Record_WeeklyChest;
    static const RowSchema schema("WeeklyChest", {{"Count", &Row::Count}}, EventChestColumns());
    return schema;
}

// The own column is Num here, not Count as in the other two chest tables.
const RowSchema& Record_ClearOneLifeAward::Schema() {
    using Row = Record_ClearOneLifeAward;
    static const RowSchema schema("ClearOneLifeAward", {{"Num", &Row::Num}}, EventChestColumns());
    return schema;
}

// level_name holds a text key and not the words to show, while level_id must be an ID of
// Table_Level.
const RowSchema& Record_WeeklyLevel::Schema() {
    using Row = Record_WeeklyLevel;
    static const RowSchema schema{"WeeklyLevel",
                                  {
                                      {"level_id", &Row::level_id, Content::Id, "Table_Level"},
                                      {"level_name", &Row::level_name, Content::TextKey},
                                      {"grade", &Row::grade},
                                      {"difficulty", &Row::difficulty},
                                      {"item_count", &Row::item_count},
                                      {"select_count", &Row::select_count},
                                  }};
    return schema;
}

// The extra columns go by grade: extra_1 belongs to grade 1 and extra_3 to grade 3. Grades 4 and 5
// have no column.
const RowSchema& Record_WeeklyCorrect::Schema() {
    using Row = Record_WeeklyCorrect;
    static const RowSchema schema{"WeeklyCorrect",
                                  {
                                      {"min_level", &Row::min_level},
                                      {"max_level", &Row::max_level},
                                      {"extra_1", &Row::extra_1},
                                      {"extra_2", &Row::extra_2},
                                      {"extra_3", &Row::extra_3},
                                  }};
    return schema;
}

const RowSchema& Record_RobotConfige::Schema() {
    using Row = Record_RobotConfige;
    static const RowSchema schema("RobotConfige", {{"name", &Row::name}, {"icon_id", &Row::icon_id}});
    return schema;
}

// Award has the same tag as in the chest tables, so a reward is written the same way in both.
const RowSchema& Record_WeeklyRankChest::Schema() {
    using Row = Record_WeeklyRankChest;
    static const RowSchema schema("WeeklyRankChest",
                                  {{"texture", &Row::texture}, {"Award", &Row::Award, Content::Award}});
    return schema;
}

// level_group puts several level numbers into one text, such as "12;15;18", so it is not tagged as
// a single ID the way level_id is.
const RowSchema& Record_ClearOneLifeLevel::Schema() {
    using Row = Record_ClearOneLifeLevel;
    static const RowSchema schema{"ClearOneLifeLevel",
                                  {
                                      {"phase", &Row::phase},
                                      {"level_index", &Row::level_index},
                                      {"level_group", &Row::level_group},
                                  }};
    return schema;
}

} // namespace vexa
