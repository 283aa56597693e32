#include "config/GameConfig.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using IntList = GameConfig::IntList;
using IntGrid = GameConfig::IntGrid;

struct GameConfigTest : FrameworkTest {
    /// Reads a constant of its own for each text.
    template <class T>
    static T Read(const std::string& text) {
        SetRows<Record_Confige>(fmt::format(R"([{{"ID": "k{0}", "Confige": "{0}"}}])", text));
        return GameConfig::ReadConfige<T>("k" + text);
    }
};

TEST_F(GameConfigTest, ConvertsEachType) {
    EXPECT_EQ(Read<int>(" 7 "), 7);
    EXPECT_EQ(Read<float>("1.5"), 1.5f);
    EXPECT_TRUE(Read<bool>("1"));
    EXPECT_FALSE(Read<bool>("true"));
    EXPECT_EQ(Read<GameConfig::FloatList>("0.5,2"), (std::vector{0.5f, 2.f}));
    EXPECT_EQ(Read<IntGrid>("1,2,3;4"), (IntGrid{{1, 2, 3}, {4, 0, 0}}));
}

TEST_F(GameConfigTest, AMalformedConstantIsSilentlyZeroOrEmpty) {
    EXPECT_EQ(Read<int>("2.0"), 0);
    EXPECT_EQ(Read<float>("1,5"), 0);
    EXPECT_EQ(Read<IntList>("1,,2"), IntList{});
    EXPECT_EQ(Read<IntList>("1,2,"), IntList{});
    EXPECT_EQ(Read<IntGrid>("1;2,3"), IntGrid{});
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GameConfigTest, OnlyASuccessfulReadIsKeptAndItFixesTheType) {
    EXPECT_EQ(GameConfig::ReadConfige<int>("k3"), 0);
    EXPECT_EQ(Read<int>("3"), 3);
    SetRows<Record_Confige>("[]");
    EXPECT_EQ(GameConfig::ReadConfige<int>("k3"), 3);
    EXPECT_EQ(Read<float>("3"), 0);
}

} // namespace
} // namespace vexa
