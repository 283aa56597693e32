// Rules between rows, which the asset build cannot see by looking at one cell.

#include "config/TypeExtend.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using ShippedTablesTest = FrameworkTest;

template <class Row>
void ExpectRising(int Row::*column) {
    const auto& rows = TableManager::Rows<Row>();
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i - 1]->*column, rows[i]->*column) << "row " << rows[i]->ID;
}

template <class Row>
void ExpectNumberedFrom(int number) {
    for (const Row* row : TableManager::Rows<Row>())
        EXPECT_EQ(row->ID, std::to_string(number++));
}

/// A purchase that ends after a restart is credited from the product's row, so it must say what the offer said.
template <class Row>
void ExpectAwardOfProduct() {
    for (const Row* row : TableManager::Rows<Row>()) {
        if (row->ProductConfigID.empty())
            continue; // given for a video, not sold
        const auto* product = TableManager::GetRecord<Record_Product>(row->ProductConfigID);
        ASSERT_NE(product, nullptr) << "row " << row->ID;
        EXPECT_EQ(row->Award, product->Award) << "row " << row->ID;
    }
}

TEST_F(ShippedTablesTest, OffersGrantWhatTheirProductsDo) {
    ExpectAwardOfProduct<Record_Shop>();
    ExpectAwardOfProduct<Record_Gift>();
}

TEST_F(ShippedTablesTest, TablesThatAreWalkedAreInOrder) {
    ExpectRising(&Record_LevelChest::NeedLevel);
    ExpectRising(&Record_TimeChest::InitLevel);
    ExpectRising(&Record_StarCollectChest::Count);
    ExpectRising(&Record_WeeklyChest::Count);
    ExpectNumberedFrom<Record_TimeChest>(0);
    ExpectNumberedFrom<Record_LevelChest>(1);
    ExpectNumberedFrom<Record_LevelGroup>(1);
    ExpectNumberedFrom<Record_StarAward>(1);
    ExpectNumberedFrom<Record_Sign>(1);
    ExpectNumberedFrom<Record_Shop>(1);
}

TEST_F(ShippedTablesTest, EachStepBeginsWhereTheLastOneEnded) {
    int stars = 0;
    for (const auto* step : TableManager::Rows<Record_StarAward>()) {
        EXPECT_EQ(step->Dif, stars) << "star award " << step->ID;
        stars += step->Goal;
    }
    int level = 0;
    for (const auto* group : TableManager::Rows<Record_LevelGroup>())
        EXPECT_EQ(group->MinLevel, std::exchange(level, group->MaxLevel) + 1) << "level group " << group->ID;

    for (const auto* achievement : TableManager::Rows<Record_Achi>()) {
        int count = 0;
        for (const int id : TypeExtend::SplitInts(achievement->Goals, ',')) {
            const auto* goal = TableManager::GetRecord<Record_AchiGoal>(id);
            ASSERT_NE(goal, nullptr) << id;
            EXPECT_EQ(goal->DifNum, std::exchange(count, goal->GoalNum)) << id;
            EXPECT_GT(goal->GoalNum, goal->DifNum) << id;
        }
    }
}

} // namespace
} // namespace vexa
