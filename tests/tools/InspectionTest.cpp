/*
 * Packs small sets of tables, levels and screens into an asset folder of the test's own, runs the
 * whole inspection over it and searches the joined report. Every test goes through the same order:
 * pack, make the engine, point the asset library at the packed output, run. The checks then work
 * both ways: fragments of the expected complaints must be in the report, and the places of sound
 * rows must not be. Rows in the raw strings sit one to a line, so the number after a file name in
 * a complaint is also the row's place in its table. Moving a line break in a source therefore
 * changes what the report must say.
 */
#include "check/Inspection.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Engine.h"
#include "support/AssetWorkshop.h"

#include <gmock/gmock.h>

namespace vexa::check {
namespace {

TEST(Inspection, FindsEachKindOfFaultAtItsLine) {
    const AssetWorkshop workshop;
    // The faults here have to get past the packer, since the inspection reads only what was
    // packed; the assertion ends the test if they don't. Several differ from a sound row by one
    // character: "1001:5,2:1" is a fair award, a trailing comma breaks it, and a space after the
    // comma asks for the prop " 2". The weights "1,50|2,49" give 50 + 49 = 99. The number "1.0" is
    // refused as a whole number because of how it is written, and "3" against "3" fails because
    // the minimum must be strictly below the maximum.
    ASSERT_EQ(workshop.Pack({
                  {"TableConfige/Table_Prop.json", R"([{"ID": "1001"},
                      {"ID": "1001"},
                      {"icon": ""},
                      {"ID": "2", "Icon": "Gone"},
                      {"ID": "2002", "Type": 2}])"},
                  {"TableConfige/Table_Ball.json", R"([{"ID": "2002"}])"},
                  {"TableConfige/Table_BeginGuide.json", R"([{"ID": "1002", "PropItem": "1003,1010,1011"}])"},
                  {"TableConfige/Table_LevelChest.json", R"([{"ID": "1", "Award": "1001:5,2:1"},
                      {"ID": "2", "Award": "1001:5,"},
                      {"ID": "3", "Award": "1001:5, 2:1"},
                      {"ID": "4", "NeedLevel": "soon"},
                      {"ID": "5", "Award": "2002:1"}])"},
                  {"TableConfige/Table_Confige.json", R"([{"ID": "bulletSpeed", "Confige": "1.5"},
                      {"ID": "startRow", "Confige": "1.0"},
                      {"ID": "TryUseBallLevel", "Confige": "3"},
                      {"ID": "TryGoldLineLevel", "Confige": "1,2;1,2,3"},
                      {"ID": "ShowLuckyBuffTime", "Confige": "9,4"},
                      {"ID": "rocketMin", "Confige": "3"},
                      {"ID": "rocketMax", "Confige": "3"}])"},
                  {"TableConfige/Table_Language.json", R"([{"ID": "Hi", "English": "{0}", "German": " "}])"},
                  {"TableConfige/Table_CombineWeight.json", R"([{"ID": "1", "Weight": "1,50|2,49"}])"},
                  {"TableConfige/Table_Typo.json", "[]"},
                  {"TableConfige/Table_Guide.json", R"([{"ID": "1", "VideoSources": "Demo/Guide"},
                      {"ID": "2", "VideoSources": "Demo/Guide.2"}])"},
                  {"Demo/Guide.txt", "0"},
                  {"Demo/Guide.2.txt", "0"},
                  {"UI/Screen.xml", R"(<object><label key="Hi"/>
                      <label key="Gone"/>
                      <audioPlay audioName="Gone"/></object>)"},
              }),
              "");
    // The engine stays alive until the test ends, so it is there while the inspection runs.
    const Engine engine;
    // The library is reached through Get() and knows nothing of the workshop, so the folder must
    // be set before Run() for the inspection to read this test's output.
    AssetLibrary::Get().SetDataFolder(workshop.Output());
    // One joined text lets each check be a plain search, whatever the order in which the problems
    // are found.
    const std::string problems = text::Join(Inspection::Run(), "\n");

    // Fragments are enough here: they pin the place and the gist, and leave the rest of the
    // wording free. Complaints with no line number are about things that no row can be blamed for,
    // such as a row, table or constant that isn't there. Table_Sign and Table_Sound are not packed
    // at all, and still have to be reported. A single row may give several complaints: the German
    // text " " counts as empty and also lacks the {0} of the English one. EXPECT lets one run show
    // every fragment that is not found.
    for (const char* expected : {
             R"(Table_Prop.json:2: the ID "1001" is already used at assets/TableConfige/Table_Prop.json:1)",
             R"(Table_Prop.json:3: the row has no ID)",
             R"(Table_Prop.json:3: Table_Prop has no field "icon")",
             R"(Table_Prop.json:4: there is no sprite "Gone")",
             R"(Table_LevelChest.json:2: the award)",
             R"(Table_LevelChest.json:3: there is no Table_Prop row " 2")",
             R"(Table_LevelChest.json:4: NeedLevel)",
             R"(Table_LevelChest.json:5: the awarded Table_Ball "2002" needs the Type 3)",
             R"(Table_Ball: the game needs the row "2001")",
             R"(Table_Sign: the game needs the row "91")",
             R"(avatars: there is no sprite "Icon_Rabbit")",
             R"(the kind of brick 2: there is no sprite "Preview_Icon14")", // the level preview's iron
             R"(Table_BeginGuide.json:1: PropItem must fill the 5 slots)",
             R"(Table_BeginGuide.json:1: there is no Table_Prop row "1011")",
             R"(Table_Confige.json:2: "startRow" must be a whole number)",
             R"(Table_Confige.json:3: "TryUseBallLevel" must be)",
             R"(Table_Confige.json:4: "TryGoldLineLevel" must be)",
             R"(Table_Confige.json:5: "ShowLuckyBuffTime" must run from the first to the last)",
             R"(Table_Confige: "rocketMin" must be below "rocketMax")",
             R"(the constant "SnowCount" is missing)",
             R"(Table_Language.json:1: the German text is empty)",
             R"(Table_Language.json:1: German and English disagree about {0})",
             R"(Table_CombineWeight.json:1: the weights add up to 99)",
             R"(Table_Typo.asset: the game has no such table)",
             R"(Table_Guide.json:2: there is no level "Demo/Guide.2")", // a dot in the name stands for its extension
             R"(Table_Sound: the table is missing)",
             R"(assets/UI/Screen.xml:2: there is no text "Gone")",
             R"(assets/UI/Screen.xml:3: there is no sound "Gone")",
         })
        EXPECT_TRUE(problems.find(expected) != std::string::npos) << expected;
    for (const char* soundLine : {"Table_LevelChest.json:1:", "Table_Confige.json:1:", "Screen.xml:1:",
                                  R"(Table_Prop row "1010")", "Table_Guide.json:1:"})
        EXPECT_THAT(problems, testing::Not(testing::HasSubstr(soundLine)));
}

// Covers cells that hold small languages of their own: pairs, ranges and lists inside one string.
// For each table named in the checks, the first row is well formed and a later one is not.
TEST(Inspection, RefusesListsInTheirOwnFormsThatDoNotParse) {
    const AssetWorkshop workshop;
    // What breaks each form: "3:6,4" leaves its second pair without a weight, though a lone "3" is
    // accepted; "6:20-10" runs backwards and "6:10" has no end; "1;2" has groups of one number
    // where "1,8;2,3" has pairs; "10" is no range of rows as "1-9" is; and "1,2|3" ends in half a
    // pair. Keys are matched by case, so "use_props" is not "Use_Props". In "2;9" the level 2 has
    // a row and 9 has none, so only 9 may be reported.
    ASSERT_EQ(
        workshop.Pack({
            {"TableConfige/Table_TimeChest.json", R"([{"ID": "0", "TargetLevelWeight": "3:6,4:4", "BoxDate": "6:10-20"},
                      {"ID": "1", "TargetLevelWeight": "3:6,4", "BoxDate": "6:20-10"},
                      {"ID": "2", "TargetLevelWeight": "3", "BoxDate": "6:10"}])"},
            {"TableConfige/Table_FuncOpen.json",
             R"([{"ID": "1", "Confige": "1,8;2,3"},
                      {"ID": "2", "Confige": "1;2"}])"},
            {"TableConfige/Table_Level.json", R"([{"ID": "1", "Type": 0, "GameDifficulty": 2},
                      {"ID": "2", "Type": 3, "GameDifficulty": 0}])"},
            {"TableConfige/Table_ClearOneLifeLevel.json", R"([{"ID": "1", "phase": 1, "level_group": "1;2"},
                      {"ID": "2", "phase": 4, "level_group": "2;9"}])"},
            {"TableConfige/Table_DailyTask.json", R"([{"ID": "1", "Condition_Key": "Use_Props", "Difficulty": 3},
                      {"ID": "2", "Condition_Key": "use_props", "Difficulty": 0, "Logo": 3}])"},
            {"TableConfige/Table_LevelStage.json",
             R"([{"ID": "1-9", "group_id": "1", "brick_count": "1,2", "double_pro": "0,1"},
                      {"ID": "10", "group_id": "1", "brick_count": "1,2|3", "double_pro": "0,1"}])"},
            {"TableConfige/Table_LevelRandom.json", R"([{"ID": "1", "brick_weight": "1,5"}])"},
            {"TableConfige/Table_Brick.json", R"([{"ID": "1"}])"},
            {"TableConfige/Table_CombineWeight.json",
             R"([{"ID": "4", "Weight": "2,100"},
                      {"ID": "2", "Weight": "2,100"}])"},
        }),
        "");
    const Engine engine;
    AssetLibrary::Get().SetDataFolder(workshop.Output());
    const std::string problems = text::Join(Inspection::Run(), "\n");

    // The two Chinese messages say that the range of row numbers and the count of bricks are set
    // wrongly; they are matched as they stand, so a change to their wording must be made here too.
    // The 3 in Map_icon_Difficulty3 comes from the second task's Logo, not from its Difficulty,
    // which is 0. The IDs 4 and 2 are each fine alone and are refused for their order.
    for (const char* expected : {
             R"(Table_TimeChest.json:2: TargetLevelWeight)",
             R"(Table_TimeChest.json:2: BoxDate)",
             R"(Table_TimeChest.json:3: BoxDate)",
             R"(Table_FuncOpen.json:2: Confige)",
             R"(Table_Level.json:2: Type "3" is not 0 to 2)",
             R"(Table_ClearOneLifeLevel.json:2: phase)",
             R"(Table_ClearOneLifeLevel.json:2: there is no Table_Level row "9")",
             R"(Table_DailyTask.json:2: Condition_Key)",
             R"(Table_DailyTask.json:2: Difficulty)",
             R"(Table_DailyTask.json:2: there is no sprite "Map_icon_Difficulty3")",
             R"(Table_CombineWeight.json:2: the ID 2 must be above the one before, 4)",
             R"(Table_LevelStage.json:2: 行号范围配置错误:10)",
             R"(Table_LevelStage.json:2: 阶段表砖块数量配置错误:1,2|3)",
         })
        EXPECT_THAT(problems, testing::HasSubstr(expected));
    // The first row of each table must pass. Table_LevelRandom and Table_Brick are packed as well,
    // but neither list looks for them.
    for (const char* soundLine :
         {"Table_TimeChest.json:1:", "Table_FuncOpen.json:1:", "Table_Level.json:1:", "Table_ClearOneLifeLevel.json:1:",
          "Table_DailyTask.json:1:", "Table_CombineWeight.json:1:", "Table_LevelStage.json:1:"})
        EXPECT_THAT(problems, testing::Not(testing::HasSubstr(soundLine)));
}

// Here the cells parse, and the fault lies in a value's range or in how it fits other rows, other
// tables or the level files.
TEST(Inspection, RefusesRowsThatTheGameWouldWalkOrReadWrongly) {
    const AssetWorkshop workshop;
    // Many rules compare a row with those before it. NeedLevel must rise strictly, so 5 after 5
    // fails. Time chests are numbered from 0, so the second must have the ID 1. The first star
    // step has the Goal 12, so the next must start at Dif 12. A group ending at level 15 must be
    // followed by one starting at 16; 17 leaves a gap, and is above its own MaxLevel of 16 too.
    // For bricks, the upper ends of "5,6|3,1|4,4" add up to 6 + 1 + 4 = 11, more than the 9 cells
    // of a row.
    ASSERT_EQ(workshop.Pack({
                  {"TableConfige/Table_LevelChest.json", R"([{"ID": "1", "NeedLevel": 5},
                {"ID": "2", "NeedLevel": 5}])"},
                  {"TableConfige/Table_TimeChest.json",
                   R"([{"ID": "0", "InitLevel": 1, "TargetLevelWeight": "3", "BoxDate": "1:5-9"},
                {"ID": "2", "InitLevel": 60, "TargetLevelWeight": "3", "BoxDate": "1:5-9"}])"},
                  {"TableConfige/Table_StarAward.json",
                   R"([{"ID": "1", "Dif": 0, "Goal": 12},
                {"ID": "2", "Dif": 10, "Goal": 0}])"},
                  {"TableConfige/Table_LevelGroup.json",
                   R"([{"ID": "1", "MinLevel": 1, "MaxLevel": 15},
                {"ID": "2", "MinLevel": 17, "MaxLevel": 16}])"},
                  {"TableConfige/Table_AchiGoal.json", R"([{"ID": "101", "Goal": 1, "DifNum": 0, "GoalNum": 5},
                {"ID": "102", "Goal": 7, "DifNum": 5, "GoalNum": 5}])"},
                  {"TableConfige/Table_Prop.json", R"([{"ID": "1001", "Type": 1},
                {"ID": "1002"}])"},
                  {"TableConfige/Table_GiftBarrier.json", R"([{"ID": "GiftBarrier", "ShowRate": 25}])"},
                  {"TableConfige/Table_Shop.json", R"([{"ID": "1", "BuyType": "1/0"},
                {"ID": "2", "BuyType": "1/2"},
                {"ID": "3", "ProductConfigID": "1", "Award": "1001:5", "BuyType": "1/0"}])"},
                  {"TableConfige/Table_Product.json",
                   R"([{"ID": "1", "GP_ProductID": "coins", "Award": "1001:50"},
                {"ID": "2", "GP_ProductID": "coins"}])"},
                  {"TableConfige/Table_FuncOpen.json", R"([{"ID": "1", "Confige": "1,8"},
                {"ID": "2", "Confige": "3,5"}])"},
                  {"TableConfige/Table_DailyTask.json", R"([{"ID": "1", "Condition_Key": "Use_Props", "Difficulty": 1},
                {"ID": "2", "Condition_Key": "Use_Props", "Difficulty": 1}])"},
                  {"TableConfige/Table_Brick.json", R"([{"ID": "1", "blockType": 1},
                {"ID": "2", "blockType": 40}])"},
                  {"TableConfige/Table_LevelRandom.json", R"([{"ID": "1", "brick_weight": "1,5"}])"},
                  {"TableConfige/Table_LevelStage.json",
                   R"([{"ID": "1-9", "group_id": "1", "brick_count": "1,2|1,3", "double_pro": "0,1"},
                {"ID": "10-19", "group_id": "1", "brick_count": "5,6|3,1|4,4", "double_pro": "0,1"}])"},
                  {"TableConfige/Table_Level.json", R"([{"ID": "7"},
                {"ID": "12"},
                {"ID": "13"}])"},
                  {"LevelDatas/200/7.txt", R"({"mLeve": 8, "mStartRow": 2})"},
                  {"LevelDatas/400/12.txt", R"({"mLeve": 12, "mStartRow": 2})"},
              }),
              "");
    const Engine engine;
    AssetLibrary::Get().SetDataFolder(workshop.Output());
    const std::string problems = text::Join(Inspection::Run(), "\n");

    // The level faults fall in different places. A wrong number inside 7.txt or a wrong folder for
    // 12.txt is blamed on the level file, while the missing level 13 is blamed on its row in
    // Table_Level. The repeated store product is blamed on the second row, with a pointer to the
    // first.
    for (const char* expected : {
             R"(Table_LevelChest.json:2: the NeedLevel 5 must be above the one before, 5)",
             R"(Table_TimeChest.json:2: the ID must be 1, its place in the table)",
             R"(Table_StarAward.json:2: Dif must be 12, the stars of the steps before)",
             R"(Table_StarAward.json:2: Goal must be above 0)",
             R"(Table_LevelGroup.json:2: MinLevel must be 16, after the group before)",
             R"(Table_LevelGroup.json:2: MinLevel must be below or at MaxLevel)",
             R"(Table_AchiGoal.json:2: DifNum must be below GoalNum)",
             R"(Table_AchiGoal.json:2: Goal "7" is not 1 to 6)",
             R"(Table_Prop.json:2: Type "" is not 1 to 5)",
             R"(Table_GiftBarrier.json:1: ShowRate "25" is not 0 to 1)",
             R"(Table_Shop.json:2: BuyType "1/2" is not)",
             R"(Table_Shop.json:3: the Award "1001:5" is not its product's, "1001:50")",
             R"(Table_Product.json:2: the store product "coins" is sold at assets/TableConfige/Table_Product.json:1)",
             R"(Table_FuncOpen.json:2: Confige "3,5" is not)",
             R"(Table_DailyTask: the daily draw needs two tasks of the difficulty 2)",
             R"(Table_Brick.json:2: blockType "40" is not 0 to 32)",
             R"(Table_LevelStage.json:2: the brick count 3,1 is no range)",
             R"(Table_LevelStage.json:2: a row could get 11 bricks, more than its 9 cells)",
             R"(Table_GiftBarrierPanel: the game needs the row "Add20FlashBall")",
             R"(Table_ClearOneLifeAward: the game needs the row "1")",
             R"(LevelDatas/200/7.txt: mLeve is 8, not the level's number 7)",
             R"(LevelDatas/400/12.txt: the level 12 belongs at LevelDatas/200/12)",
             R"(Table_Level.json:3: there is no level "LevelDatas/200/13")",
         })
        EXPECT_THAT(problems, testing::HasSubstr(expected));
    // "difficulty 1" is part of a message and not a place: both tasks have that difficulty, so its
    // pair for the daily draw is complete, and only difficulty 2 may be reported as short. The row
    // of level 7 must pass although its file gives the number 8.
    for (const char* soundLine :
         {"Table_LevelChest.json:1:", "Table_TimeChest.json:1:", "Table_StarAward.json:1:", "Table_LevelGroup.json:1:",
          "Table_AchiGoal.json:1:", "Table_Prop.json:1:", "Table_Shop.json:1:", "Table_Product.json:1:",
          "Table_FuncOpen.json:1:", "Table_Brick.json:1:", "Table_LevelStage.json:1:", "difficulty 1",
          "Table_Level.json:1:"})
        EXPECT_THAT(problems, testing::Not(testing::HasSubstr(soundLine)));
}

} // namespace
} // namespace vexa::check
