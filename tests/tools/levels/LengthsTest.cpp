#include "config/LevelReach.h"
#include "levels/lint/LevelRules.h"
#include "levels/recipes/Campaign.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace vexa::levels {
namespace {

using testing::HasSubstr;

/// The game's own recipes, with a lengths file of our own.
class Recipes {
public:
    explicit Recipes(const std::string& lengths) {
        std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "assets/LevelRecipes", mFolder.Path(),
                              std::filesystem::copy_options::recursive);
        mFolder.Write("lengths.csv", lengths);
    }

    std::string Path() const { return mFolder.Path().string(); }

private:
    TempFolder mFolder;
};

TEST(Lengths, DropTheRowsThatComeInLastAndLeaveTheFrontAsItWas) {
    Blueprint level{.number = 900, .lines = 12, .startRows = 3, .balls = 50, .ramp = 10};
    level.drawing = Drawing::Parse({"    r  r  r", "    g  g  g", "    b  b  b", "    y  y  y"});
    const LevelData whole = level.Build(40);

    EXPECT_EQ(level.KeepRows(2), 2);
    const LevelData kept = level.Build(40);
    ASSERT_EQ(kept.GridY(), 2);
    EXPECT_EQ(kept.mStartRow, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < kept.GridX(); ++column) {
            const BlockData& before = *whole.mBlockDatas[row + 2][column];
            const BlockData& after = *kept.mBlockDatas[row][column];
            EXPECT_EQ(after.mHp, before.mHp) << row << ", " << column;
            EXPECT_EQ(after.color, before.color) << row << ", " << column;
        }
    EXPECT_EQ(level.KeepRows(2), 0);
}

TEST(Lengths, ShortenOnlyTheirOwnLevel) {
    const Recipes plain("level,rows\n");
    const Campaign before(plain.Path());
    const int rows = before.Build(979).GridY();
    const Recipes cut(fmt::format("level,rows\n979,{}\n", rows - 4));
    const Campaign after(cut.Path());

    EXPECT_EQ(after.Build(979).GridY(), rows - 4);
    EXPECT_EQ(after.RowsDropped().at(979), 4);
    for (const auto& [number, level] : before.Levels()) {
        if (number == 979)
            continue;
        ASSERT_EQ(after.Build(number).ToText(), before.Build(number).ToText()) << number;
    }
    EXPECT_THAT(CheckCampaign(after), testing::IsEmpty());
}

TEST(Lengths, LintRefusesALengthForALevelDrawnByHandOrOneThatDropsNothing) {
    const Recipes recipes("level,rows\n3,4\n980,200\n5001,4\n");
    const std::string faults = testing::PrintToString(CheckCampaign(Campaign(recipes.Path())));
    EXPECT_THAT(faults, HasSubstr("level 3: has a length, but is not a composed level"));
    EXPECT_THAT(faults, HasSubstr("level 5001: has a length, but is not a composed level"));
    EXPECT_THAT(faults, HasSubstr("level 980: a length of 200 rows drops none of its rows"));
}

int IronsIn(const LevelData& level) {
    int irons = 0;
    for (const BlockRow& row : level.mBlockDatas)
        irons += static_cast<int>(
            std::ranges::count(row, BlockType::Iron, [](const auto& cell) { return cell->mBlockType; }));
    return irons;
}

TEST(IronOnComposedBoards, HoldsUpNoNumberedBrick) {
    // The iron under the middle brick holds it in reach, yet a beginner's straight shot meets the iron first. Once it
    // goes, the brick comes down onto the iron below it; the iron under nothing, and the one under a ball to pick up,
    // stay.
    Blueprint level{.number = 900, .lines = 12, .startRows = 6, .balls = 50, .ramp = 10};
    level.drawing = Drawing::Parse({". r . . +", ". # . . .", ". . . . #", ". # . . .", ". . . # .", ". . . . ."});
    ASSERT_EQ(IronsIn(level.Build(40)), 4);
    EXPECT_EQ(level.LeaveOutIronsHoldingBricks(), 2);
    EXPECT_EQ(IronsIn(level.Build(40)), 2);
    EXPECT_THAT(IronsHoldingABrick(level.Build(40)), testing::IsEmpty());

    const Campaign campaign(std::filesystem::path(VEXA_SOURCE_DIR) / "assets/LevelRecipes");
    std::set<int> designed;
    for (const Recipe& recipe : campaign.Book().levels)
        designed.insert(recipe.number);
    for (const auto& [number, blueprint] : campaign.Levels())
        if (number <= Campaign::kLevels && !designed.contains(number)) {
            EXPECT_THAT(IronsHoldingABrick(campaign.Build(number)), testing::IsEmpty()) << number;
        }
}

// Iron that a numbered brick comes to rest on leaves a beginner, who shoots straight at the lowest bricks, a brick
// reached only by chance; the levels drawn by hand keep iron only where nothing numbered comes down onto it.
TEST(IronOnDesignedBoards, HoldsUpNoNumberedBrick) {
    const Campaign campaign(std::filesystem::path(VEXA_SOURCE_DIR) / "assets/LevelRecipes");
    for (const Recipe& recipe : campaign.Book().levels)
        if (recipe.number <= Campaign::kLevels) {
            EXPECT_THAT(IronsHoldingABrick(campaign.Build(recipe.number)), testing::IsEmpty()) << recipe.number;
        }
}

TEST(Lengths, RefuseADamagedLine) {
    for (const char* line : {"979\n", "979,0\n", "979,12,3\n", "nine,12\n", "979,12\n979,14\n"}) {
        const TempFolder folder;
        folder.Write("lengths.csv", line);
        EXPECT_THROW(ReadLengths(folder.Path()), std::runtime_error) << line;
    }
}

} // namespace
} // namespace vexa::levels
