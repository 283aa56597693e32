#include "config/GameConfig.h"

#include <type_traits>

#include "config/rows/Constants.h"
#include "platform/base/Text.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using IntList = GameConfig::IntList;
using IntGrid = GameConfig::IntGrid;

/// A number as the game would read it from its table.
template <class T>
T ShippedAs(const ConstantInfo& constant) {
    if constexpr (std::is_same_v<T, int>)
        return text::ParseInt(constant.shipped).value();
    else
        return text::ParseFloat(constant.shipped).value();
}

struct GameConfigTest : FrameworkTest {
    /// Reads a constant of its own for each text.
    template <class T>
    static T Read(const std::string& text) {
        SetRows<Record_Confige>(fmt::format(R"([{{"ID": "k{0}", "Confige": "{0}"}}])", text));
        return GameConfig::ReadConfige<T>("k" + text);
    }

    /// Reads every number of the table, each after `damage` has made its rows, and expects the shipped value with one
    /// error that names it.
    template <class Damage>
    void ExpectEveryNumberAsShipped(Damage damage) {
        for (const ConstantInfo& constant : kConstants) {
            if (constant.shipped.empty())
                continue;
            SetRows<Record_Confige>(damage(constant));
            log.errors.clear();
            if (constant.type == ConstantType::Int)
                EXPECT_EQ(GameConfig::ReadConfige<int>(constant.key), ShippedAs<int>(constant)) << constant.key;
            else
                EXPECT_EQ(GameConfig::ReadConfige<float>(constant.key), ShippedAs<float>(constant)) << constant.key;
            EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr(std::string(constant.key))));
        }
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

TEST_F(GameConfigTest, AMalformedConstantIsLoggedByNameAndZeroOrEmpty) {
    EXPECT_EQ(Read<int>("2.0"), 0);
    EXPECT_EQ(Read<float>("1,5"), 0);
    EXPECT_EQ(Read<IntList>("1,,2"), IntList{});
    EXPECT_EQ(Read<IntList>("1,2,"), IntList{});
    EXPECT_EQ(Read<IntGrid>("1;2,3"), IntGrid{});
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("k2.0"), testing::HasSubstr("k1,5"),
                                                 testing::HasSubstr("k1,,2"), testing::HasSubstr("k1,2,"),
                                                 testing::HasSubstr("k1;2,3")));
}

// A volley runs at its shipped pace, rather than not at all, when a number of the table is damaged or gone.
TEST_F(GameConfigTest, EveryUnreadableNumberIsLoggedAndGoesOnAsShipped) {
    ExpectEveryNumberAsShipped([](const ConstantInfo& constant) {
        return fmt::format(R"([{{"ID": "{}", "Confige": "0,27"}}])", constant.key);
    });
}

TEST_F(GameConfigTest, EveryMissingNumberIsLoggedAndGoesOnAsShipped) {
    ExpectEveryNumberAsShipped([](const ConstantInfo&) { return std::string("[]"); });
}

// The fallbacks are the table's own values, so that a damaged installation plays as a sound one.
TEST_F(GameConfigTest, TheShippedNumbersAreTheTablesOwn) {
    for (const ConstantInfo& constant : kConstants) {
        const auto* row = TableManager::GetRecord<Record_Confige>(constant.key);
        ASSERT_NE(row, nullptr) << constant.key;
        const bool isNumber = constant.type == ConstantType::Int || constant.type == ConstantType::Float;
        EXPECT_EQ(constant.shipped.empty(), !isNumber) << constant.key << ": a number and only a number has a fallback";
        EXPECT_EQ(row->Confige, constant.shipped.empty() ? row->Confige : constant.shipped) << constant.key;
    }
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
