#include "ui/home/map/MapLayout.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(MapLayoutTest, LevelsBelongToGroupsOfFifteen) {
    for (const auto& [level, group] : {std::pair{1, 1}, {15, 1}, {16, 2}, {30, 2}, {31, 3}, {2851, 191}, {3000, 200}})
        EXPECT_EQ(MapLayout::GroupOfLevel(level), group) << level;
}

TEST(MapLayoutTest, TheLevelsOfAGroupWindUpwardFromTheBottomLeft) {
    std::vector<int> shown;
    for (int index = 0; index < MapLayout::kLevelsPerGroup; ++index)
        shown.push_back(MapLayout::LevelOfButton(index, 16, 30));
    // Buttons run five to a line, the top line first.
    EXPECT_EQ(shown, (std::vector{26, 27, 28, 29, 30, 25, 24, 23, 22, 21, 16, 17, 18, 19, 20}));
}

TEST(MapLayoutTest, TheRowsStayWithinTheGroupsOfTheMap) {
    struct Case {
        int lowest;
        int groupCount;
        int first;
    };
    for (const Case& row : {Case{0, 200, 1}, Case{1, 200, 1}, Case{22, 200, 22},
                            // Near the end the rows move down rather than reach past the last group.
                            Case{189, 200, 189}, Case{190, 200, 189}, Case{199, 200, 189},
                            // With fewer groups than rows, the rows above the last group stay spare.
                            Case{3, 5, 1}})
        EXPECT_EQ(MapLayout::FirstGroupOfRows(row.lowest, row.groupCount), row.first) << row.lowest;
}

} // namespace
} // namespace vexa
