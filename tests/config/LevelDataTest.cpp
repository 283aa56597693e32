/*
 * Checks that a level's JSON text survives reading and writing unchanged, and that text which
 * cannot make a board is refused with JsonError.
 */
#include "config/LevelData.h"

#include <gtest/gtest.h>

#include "platform/base/Json.h"

namespace vexa {
namespace {

TEST(LevelData, WritesWhatItReadsAndKeepsDefaultsOutOfCells) {
    const std::string text =
        R"({"mLeve":7,"mColumn":2,"mRow":6,"mStartRow":2,"mStartBallCount":30,)"
        R"("mBlockDatas":[[{},{"mBlockType":3,"mDirType":5,"mHp":12,"size_x":2,"size_y":2}]],)"
        R"("mConveyDatas":[{"mDirType":6,"isHead":true,"isEnd":false,"mRow":1,"mCol":1,"mTransRow":1,"mTransCol":2}]})";
    const LevelData level = LevelData::Parse(text);
    // An empty object is a cell with every field at its default, and it has to be written back
    // just as empty.
    EXPECT_EQ(*level.mBlockDatas[0][0], BlockData{});
    EXPECT_EQ(level.mBlockDatas[0][1]->mDirType, DirctionType::RU);
    EXPECT_EQ(level.ToText(), text);
}

TEST(LevelData, RefusesFilesThatDescribeNoBoard) {
    // Besides text that is no JSON object, this covers impossible sizes, rows of unequal length, a
    // null cell and an excessive ball count.
    for (const char* text : {"", "null", "[]", R"({"mColumn":0})", R"({"mColumn":7,"mRow":-1})",
                             R"({"mColumn":2,"mBlockDatas":[[{},{}],[{}]]})", R"({"mColumn":1,"mBlockDatas":[[null]]})",
                             R"({"mStartBallCount":2000000000})"})
        EXPECT_THROW(LevelData::Parse(text), JsonError) << text;
}

} // namespace
} // namespace vexa
