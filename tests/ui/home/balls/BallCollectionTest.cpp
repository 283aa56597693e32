/*
 * Checks the rules behind the ball shop and collection on a table of four balls: their order, the
 * offer on a card, buying, trying out and where the list scrolls. The player starts with the
 * default ball 2001 chosen and 2003 owned as well. The ball on trial is kept in the preferences
 * apart from the chosen ball, and several tests check that the two do not get mixed up.
 */
#include "ui/home/balls/BallCollection.h"

#include <gmock/gmock.h>

#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;

class BallCollectionTest : public PlayerTest {
protected:
    BallCollectionTest() {
        SetRows<Record_Ball>(R"([
            {"ID": "2003", "Icon": "Ball_Candy", "SortID": 1, "BuySortID": 9, "BuyCoin": 400},
            {"ID": "2002", "Icon": "Ball_Mint", "SortID": 3, "BuySortID": 2, "BuyCoin": 300},
            {"ID": "2004", "Icon": "Ball_Star", "SortID": 2, "BuySortID": 1, "BuyCoin": 0},
            {"ID": "2001", "Icon": "Ball_Pearl", "SortID": 4, "BuySortID": 5, "BuyCoin": 0}])");
        // This also puts 2003 into OpenBalls, which is why that list reads "2003,2002" after 2002
        // is bought.
        GlobalData::AddBall("2003", false);
    }

    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const Record_Ball* row : BallCollection::Balls())
            ids.push_back(row->ID);
        return ids;
    }
    static const Record_Ball& Ball(const char* id) { return *TableManager::GetRecord<Record_Ball>(id); }
};

TEST_F(BallCollectionTest, TheShopPutsTheDefaultFirstThenWhatIsForSaleAndTheCollectionWhatIsOwned) {
    const Record_Ball* before = &Ball("2002");
    BallCollection::SortBalls(BallCollection::CustomSort_V1);
    // The default leads although its BuySortID is 5; the others follow by BuySortID 1, 2 and 9.
    EXPECT_THAT(Ids(), ElementsAre("2001", "2004", "2002", "2003"));
    BallCollection::SortBalls(BallCollection::CustomSort_V3);
    // Here the owned 2003 comes right after the default, and the rest follow by SortID, 2 before
    // 3.
    EXPECT_THAT(Ids(), ElementsAre("2001", "2003", "2004", "2002"));
    // The rows stay where they were, so items that hold them are unharmed.
    EXPECT_EQ(&Ball("2002"), before);
    // A sort needs an order in which no row comes before itself, and the rule that puts the
    // default first could easily break that.
    EXPECT_FALSE(BallCollection::CustomSort_V1(&Ball("2001"), &Ball("2001")));
}

TEST_F(BallCollectionTest, ACardOffersWhatFitsItsBall) {
    using Offer = BallCollection::Offer;
    struct Case {
        const char* id;
        const char* trial;
        const char* gameBall;
        Offer offer;
    };
    // A game names its ball by the Icon column, not by ID: Ball_Mint is 2002, which the player
    // does not own, so it counts as on trial, while Ball_Candy is the owned 2003 and counts as in
    // use.
    const Case cases[] = {
        {"2001", "", "", Offer::InUse},
        {"2003", "", "", Offer::Owned},
        {"2002", "", "", Offer::ForSale},
        {"2004", "", "", Offer::NotForSale},
        // A trial marks its ball in use and leaves the chosen one a plain owned ball.
        {"2002", "2002", "", Offer::OnTrial},
        {"2001", "2002", "", Offer::Owned},
        // During a game the game's ball decides, whoever owns it.
        {"2002", "", "Ball_Mint", Offer::OnTrial},
        {"2003", "", "Ball_Candy", Offer::InUse},
        {"2001", "", "Ball_Candy", Offer::Owned},
    };
    for (const Case& test : cases) {
        Prefs::SetString(PlayerKey::TryUseBallByRewardAD, test.trial);
        EXPECT_EQ(BallCollection::OfferOf(Ball(test.id), test.gameBall), test.offer)
            << test.id << " trial " << test.trial << " game " << test.gameBall;
    }
}

TEST_F(BallCollectionTest, BuyingPaysOnceEvenWhenTheButtonIsTappedTwice) {
    GlobalData::AddCoin(300);
    Prefs::SetString(PlayerKey::TryUseBallByRewardAD, "2003");
    EXPECT_EQ(BallCollection::Buy(Ball("2002"), false), BallCollection::Purchase::Bought);
    // The coins matched the price of 300 exactly. The second call finds the ball owned before it
    // looks at the coins; otherwise it would answer TooFewCoins.
    EXPECT_EQ(BallCollection::Buy(Ball("2002"), false), BallCollection::Purchase::Owned);
    EXPECT_EQ(GlobalData::Coins(), 0);
    EXPECT_TRUE(GlobalData::isHasBall("2002"));
    EXPECT_EQ(GlobalData::CurrentBall(), "2002");
    EXPECT_EQ(Prefs::GetString(PlayerKey::TryUseBallByRewardAD), "");
    EXPECT_EQ(Prefs::GetString(PlayerKey::OpenBalls), "2003,2002");
}

TEST_F(BallCollectionTest, TooFewCoinsOrNoPriceBuyNothing) {
    GlobalData::AddCoin(299);
    EXPECT_EQ(BallCollection::Buy(Ball("2002"), false), BallCollection::Purchase::TooFewCoins);
    // A BuyCoin of 0 means that the ball has no price, not that it is free.
    EXPECT_EQ(BallCollection::Buy(Ball("2004"), false), BallCollection::Purchase::NotForSale);
    EXPECT_EQ(GlobalData::Coins(), 299);
    EXPECT_EQ(GlobalData::CurrentBall(), kDefaultBall);
}

TEST_F(BallCollectionTest, ATrialLeavesTheChosenBallAlone) {
    BallCollection::Try(Ball("2002"), false);
    EXPECT_EQ(Prefs::GetString(PlayerKey::TryUseBallByRewardAD), "2002");
    EXPECT_EQ(GlobalData::CurrentBall(), kDefaultBall);
    EXPECT_FALSE(GlobalData::isHasBall("2002"));
}

TEST(BallFocusTest, TheListScrollsToTheEndNearestTheItemInUse) {
    struct Case {
        int line;
        int lines;
        float position;
    };
    for (const Case& test : {Case{7, 10, 1}, Case{6, 20, 0.5f}, Case{5, 10, 0}, Case{1, 1, 0}})
        EXPECT_EQ(BallCollection::FocusPosition((test.line - 1) * 5 + 2, test.lines * 5, 5, 5), test.position)
            << "line " << test.line << " of " << test.lines;
}

} // namespace
} // namespace vexa
