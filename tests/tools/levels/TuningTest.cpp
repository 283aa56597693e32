/*
 * Checks that tuning results survive being written to a folder and read back, that lines without
 * the last column still load, and that a malformed line throws instead of being skipped.
 */
#include "levels/recipes/Tuning.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vexa::levels {
namespace {

TEST(Tuning, KeepsWhetherTheStrengthWasSearchedOrOnlyWonOnce) {
    const TempFolder folder;
    // Level 8 leaves out searched, so the test also relies on its default being true; only level 7
    // has to carry a false through the file.
    WriteTuning(folder.Path(), {{7, {.strength = 12, .seed = 7003, .score = 990, .searched = false}},
                                {8, {.strength = 15, .seed = 8000, .score = 1200}}});
    const Tuning read = ReadTuning(folder.Path());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read.at(7).searched);
    EXPECT_EQ(read.at(7).seed, 7003);
    EXPECT_EQ(read.at(7).score, 990);
    EXPECT_TRUE(read.at(8).searched);
    EXPECT_EQ(read.at(8).strength, 15);
}

TEST(Tuning, ReadsTheLinesOfBeforeTheLastColumnAsSearched) {
    const TempFolder folder;
    folder.Write("tuning.csv", "level,strength,seed,score\n5,5,5000,1690\n");
    const Tuning read = ReadTuning(folder.Path());
    ASSERT_TRUE(read.contains(5));
    EXPECT_TRUE(read.at(5).searched);
    EXPECT_EQ(read.at(5).score, 1690);
}

// The damaged lines have a field too few, a fifth field of 2, and a word for the level.
TEST(Tuning, RefusesADamagedLine) {
    for (const char* line : {"5,5,5000\n", "5,5,5000,1690,2\n", "five,5,5000,1690\n"}) {
        const TempFolder folder;
        folder.Write("tuning.csv", line);
        EXPECT_THROW(ReadTuning(folder.Path()), std::runtime_error) << line;
    }
}

} // namespace
} // namespace vexa::levels
