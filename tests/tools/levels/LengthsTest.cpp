#include "levels/lint/LevelRules.h"
#include "levels/recipes/Campaign.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace vexa::levels {
namespace {

using testing::HasSubstr;

/// The game's own recipes, with a lengths file of our own, and a list of levels without iron of our own.
class Recipes {
public:
    explicit Recipes(const std::string& lengths, const std::string& ironless = "level\n") {
        std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "assets/LevelRecipes", mFolder.Path(),
                              std::filesystem::copy_options::recursive);
        mFolder.Write("lengths.csv", lengths);
        mFolder.Write("ironless.csv", ironless);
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

bool HoldsIron(const LevelData& level) {
    return std::ranges::any_of(level.mBlockDatas, [](const BlockRow& row) {
        return std::ranges::any_of(row, [](const auto& cell) { return cell->mBlockType == BlockType::Iron; });
    });
}

TEST(Ironless, LeavesOutTheIronOfItsOwnLevelOnly) {
    const Recipes plain("level,rows\n");
    const Campaign before(plain.Path());
    const Recipes bare("level,rows\n", "level\n824\n3\n100\n");
    const Campaign after(bare.Path());

    ASSERT_TRUE(HoldsIron(before.Build(824)));
    EXPECT_FALSE(HoldsIron(after.Build(824)));
    for (const auto& [number, level] : before.Levels()) {
        if (number != 824) {
            ASSERT_EQ(after.Build(number).ToText(), before.Build(number).ToText()) << number;
        }
    }
    ASSERT_FALSE(HoldsIron(before.Build(100)));
    EXPECT_THAT(CheckCampaign(after),
                testing::UnorderedElementsAre("level 3: is to leave out its iron, but is not a composed level",
                                              "level 100: is to leave out its iron, but has none"));
}

TEST(Lengths, RefuseADamagedLine) {
    for (const char* line : {"979\n", "979,0\n", "979,12,3\n", "nine,12\n", "979,12\n979,14\n"}) {
        const TempFolder folder;
        folder.Write("lengths.csv", line);
        EXPECT_THROW(ReadLengths(folder.Path()), std::runtime_error) << line;
    }
    for (const char* line : {"824,2\n", "0\n", "824\n824\n"}) {
        const TempFolder folder;
        folder.Write("ironless.csv", line);
        EXPECT_THROW(ReadIronless(folder.Path()), std::runtime_error) << line;
    }
}

} // namespace
} // namespace vexa::levels
