/*
 * Binds the columns of the progress tables to the row members that receive them. Each Schema()
 * builds its RowSchema on the first call and hands out that same object afterwards, so callers may
 * keep its address while the program runs. RowSchema puts the ID column in front by itself, which
 * is why no list here names it. RegisteredSchemas() collects the results, and the Content of a
 * column says what its cells must name; a column without one is Plain.
 */
#include "config/rows/ProgressRows.h"

#include "config/rows/RowSchema.h"

namespace vexa {

const RowSchema& Record_Prop::Schema() {
    using Row = Record_Prop;
    // Type stays an int although it holds a PropType: Column accepts string, int, float and bool
    // members, and an enum member would not compile.
    static const RowSchema schema{"Prop",
                                  {
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"AwardIcon", &Row::AwardIcon, Content::Sprite},
                                      {"Type", &Row::Type},
                                      {"BuyCost", &Row::BuyCost},
                                  }};
    return schema;
}

const RowSchema& Record_LevelChest::Schema() {
    using Row = Record_LevelChest;
    static const RowSchema schema("LevelChest",
                                  {{"NeedLevel", &Row::NeedLevel}, {"Award", &Row::Award, Content::Award}});
    return schema;
}

const RowSchema& Record_StarAward::Schema() {
    using Row = Record_StarAward;
    // Goal counts from Dif, not from zero: a step with Dif 30 and Goal 20 is complete at 50 stars
    // in total.
    static const RowSchema schema{"StarAward",
                                  {
                                      {"Dif", &Row::Dif},
                                      {"Goal", &Row::Goal},
                                      {"Award", &Row::Award, Content::Award},
                                  }};
    return schema;
}

const RowSchema& Record_Achi::Schema() {
    using Row = Record_Achi;
    // Goals points to its steps by full table name, the one RowSchema makes by putting Table_
    // before AchiGoal. The compiler does not tie the two texts together, so a renamed table must
    // be changed in both places.
    static const RowSchema schema{"Achi",
                                  {
                                      {"Icon", &Row::Icon, Content::Texture},
                                      {"Flag", &Row::Flag, Content::TextKey},
                                      {"Info", &Row::Info, Content::TextKey},
                                      {"Goals", &Row::Goals, Content::IdList, "Table_AchiGoal"},
                                  }};
    return schema;
}

const RowSchema& Record_AchiGoal::Schema() {
    using Row = Record_AchiGoal;
    static const RowSchema schema{"AchiGoal",
                                  {
                                      {"Goal", &Row::Goal},
                                      {"DifNum", &Row::DifNum},
                                      {"GoalNum", &Row::GoalNum},
                                      {"Award", &Row::Award, Content::Award},
                                  }};
    return schema;
}

const RowSchema& Record_Sign::Schema() {
    using Row = Record_Sign;
    static const RowSchema schema{"Sign",
                                  {
                                      {"Award", &Row::Award, Content::Award},
                                      {"ExtAward", &Row::ExtAward, Content::Award},
                                  }};
    return schema;
}

const RowSchema& Record_DailyTask::Schema() {
    using Row = Record_DailyTask;
    // The reward is split into one prop ID and its Count, so Award_ID is an Id into Table_Prop and
    // not an Award list of prop:count pairs.
    static const RowSchema schema{"DailyTask",
                                  {
                                      {"Condition_Key", &Row::Condition_Key},
                                      {"Condition_Value", &Row::Condition_Value},
                                      {"Difficulty", &Row::Difficulty},
                                      {"Logo", &Row::Logo},
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"Award_ID", &Row::Award_ID, Content::Id, "Table_Prop"},
                                      {"Count", &Row::Count},
                                      {"Description", &Row::Description, Content::TextKey},
                                  }};
    return schema;
}

const RowSchema& Record_FuncOpen::Schema() {
    using Row = Record_FuncOpen;
    // The conditions are one Plain string, so the schema says nothing about their inner format.
    static const RowSchema schema("FuncOpen", {{"Confige", &Row::Confige}});
    return schema;
}

} // namespace vexa
