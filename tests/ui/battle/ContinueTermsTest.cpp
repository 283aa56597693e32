/*
 * Checks the price asked for continuing a lost level and what a purchase does to the player's
 * discount step, with the cost taken from a prop row and the step from the stored user data.
 */
#include "ui/battle/menus/ContinueTerms.h"

#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

class ContinueTermsTest : public PlayerTest {
protected:
    ContinueTermsTest() { GlobalData::SetGameMode(GameMode::Normal); }

    static void SetStep(int step) {
        GlobalData::UpdateUserData(UserMainKey::PropDiscounts,
                                   UserData{UserDataKey::ThreeDiscounts, std::to_string(step)});
    }
};

TEST_F(ContinueTermsTest, TheDiscountedPriceShowsItsFractionAndAPurchaseLowersTheStepUntilThereIsNone) {
    // Each step takes a tenth off: step 3 of 125 shows 125 * 0.7 = 87.5, and step 4 of 120 shows
    // 72. At step 0 the full price stands and a purchase sends nothing.
    struct Case {
        int step, cost;
        std::string shown;
        int stepAfter;
        std::string sent;
    } cases[] = {
        {3, 125, "87.5", 2, "doThreeDiscounts"},
        {4, 120, "72", 3, "doThreeDiscounts"},
        {3, 90, "63", 2, "doThreeDiscounts"}, // 62.99999999999999 in binary
        {0, 125, "125", 0, ""},
    };
    for (const Case& c : cases) {
        SetRows<Record_Prop>(fmt::format(R"([{{"ID": "1007", "BuyCost": {}}}])", c.cost));
        SetStep(c.step);
        EXPECT_EQ(ContinueTerms::PriceText(), c.shown) << c.step << " of " << c.cost;
        // Forget stands between the set-up and the purchase because the request compared below
        // must be that of UseDiscount alone.
        Forget();
        ContinueTerms::UseDiscount();
        EXPECT_EQ(ContinueTerms::DiscountStep(), c.stepAfter) << c.step << " of " << c.cost;
        EXPECT_EQ(Names("request"), c.sent) << c.step << " of " << c.cost;
    }
}

} // namespace
} // namespace vexa
