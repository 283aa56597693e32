/*
 * Drives the settings screen as a player and the gift code backend would: taps go in through the
 * input queue, and replies go straight to GiftCodes. The fixture opens the screen before each
 * test, so a test about a fresh opening hides it first. Rewards are followed from the reply
 * through the page's cells to the coin balance, which moves only once the rewards are left,
 * replaced or closed. The other tests follow page changes, what is remembered between openings,
 * and the layout of the stars.
 */
#include "ui/home/settings/UISetPanel.h"

#include "platform/engine/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"
#include "ui/home/PlayerScreenTest.h"
#include "ui/home/settings/GiftCodes.h"

namespace vexa {
namespace {

class UISetPanelTest : public PlayerScreenTest {
protected:
    UISetPanelTest() { UIManager::OpenUI<UISetPanel>(); }

    static UISetPanel& Panel() { return *UISetPanel::instance(); }

    /// Taps the middle of that object, and waits for the button's handler.
    void TapObject(const char* name) { TapObject(UIManager::UIRoot()->FindDescendant(name), name); }
    // A missing object ends only this helper, because ASSERT_NE returns from the function it
    // stands in; the calling test goes on to its own checks.
    void TapObject(const SceneObject* object, const char* name) {
        RunSeconds(0.5); // the screen springs open first
        ASSERT_NE(object, nullptr) << name;
        // World positions are measured from the middle of the canvas and input points from its
        // corner, hence the added half canvas: an object at the world's origin is tapped at
        // kCanvasSize / 2.
        const Vec2 point = object->WorldPosition() * kDesignUnitsPerWorldUnit + kCanvasSize / 2.f;
        Input::Current().PushMouseButton(MouseButton::Left, true, point);
        Input::Current().PushMouseButton(MouseButton::Left, false, point);
        RunSeconds(0.3);
    }
    // Cells are numbered from 0 in the order the tree is walked. A cell that does not exist makes
    // at() throw, which fails the test.
    static std::string CellCount(int cell) {
        std::vector<Label*> counts;
        UIManager::UIRoot()->ForEachInTree([&counts](SceneObject& object) {
            if (object.Name() == "m_Num")
                counts.push_back(object.Get<Label>());
        });
        return counts.at(size_t(cell))->Text();
    }

    // The values add up to 280. There is one line more than there are cells, so the last 70 can be
    // credited but not seen.
    static constexpr const char* kSevenLines = R"({"state": 0, "reward": [
        {"itemid": "1001", "value": 10}, {"itemid": "1001", "value": 20}, {"itemid": "1001", "value": 30},
        {"itemid": "1001", "value": 40}, {"itemid": "1001", "value": 50}, {"itemid": "1001", "value": 60},
        {"itemid": "1001", "value": 70}]})";
};

TEST_F(UISetPanelTest, LeavingTheRewardsPageCreditsEveryLineOnceEvenThoseWithoutACell) {
    GiftCodes::Get().Receive(kSevenLines);
    EXPECT_EQ(Panel().ShownPage(), UISetPanel::GiftRewardsPage);
    EXPECT_EQ(CellCount(5), "60");
    // Showing the rewards does not credit them yet.
    EXPECT_EQ(GlobalData::Coins(), 0);
    Panel().SetPartShow(UISetPanel::MainPage);
    // Going back to the page and leaving it again must not pay a second time: the balance stays at
    // 280, not 560.
    Panel().SetPartShow(UISetPanel::GiftRewardsPage);
    Panel().SetPartShow(UISetPanel::MainPage);
    EXPECT_EQ(GlobalData::Coins(), 280);
}

TEST_F(UISetPanelTest, ANewRewardEmptiesTheCellsOfTheLastOne) {
    GiftCodes::Get().Receive(kSevenLines);
    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "1001", "value": 5}]})");
    EXPECT_EQ(CellCount(0), "5");
    EXPECT_EQ(CellCount(1), "");
    // The second reply settles the first one's 280, while its own 5 waits until the page is left.
    EXPECT_EQ(GlobalData::Coins(), 280);
}

TEST_F(UISetPanelTest, ClosingTheScreenOnTheRewardsPageCreditsThem) {
    GiftCodes::Get().Receive(kSevenLines);
    UIManager::HideAllUI();
    RunFrames(1);
    EXPECT_EQ(GlobalData::Coins(), 280);
    // With the screen closed there is no page to leave, so the 5 is credited without a further
    // step: 280 + 5 = 285.
    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "1001", "value": 5}]})");
    EXPECT_EQ(GlobalData::Coins(), 285);
}

TEST_F(UISetPanelTest, AnOrdinaryOpeningForgetsAnEarlierRatingPrompt) {
    UIManager::HideAllUI();
    RunFrames(1);
    UISetPanel::OpenRating();
    EXPECT_EQ(Panel().ShownPage(), UISetPanel::RatingPage);
    // After OpenRating this button closes the whole screen. After an ordinary opening, further
    // down, the same button leads back to the main page.
    TapObject("GroupClose6");
    EXPECT_FALSE(UIManager::IsPanelShow<UISetPanel>());
    UIManager::HideUI<UISetPanel>();
    RunFrames(1);
    UIManager::OpenUI<UISetPanel>();
    Panel().SetPartShow(UISetPanel::RatingPage);
    TapObject("GroupClose6");
    EXPECT_TRUE(UIManager::IsPanelShow<UISetPanel>());
    EXPECT_EQ(Panel().ShownPage(), UISetPanel::MainPage);
}

TEST_F(UISetPanelTest, TapsOnTheTitleCountTowardsTheGiftCodePageOnlyWithinOneOpening) {
    // The full path picks the main page's own title, whichever other objects share that name.
    const auto tapTitle = [this] { TapObject(UIManager::UIRoot()->Find("UISetPanel/Pages/Main/Card/title"), "title"); };
    // Four taps are one short of the five that open the gift code page. Were they kept over the
    // closing, the single tap after reopening would be the fifth.
    for (int tap = 0; tap < 4; ++tap)
        tapTitle();
    UIManager::HideUI<UISetPanel>();
    RunSeconds(10);
    UIManager::OpenUI<UISetPanel>();
    tapTitle();
    EXPECT_EQ(Panel().ShownPage(), UISetPanel::MainPage);
    // Together with the tap above, these make five within this opening.
    for (int tap = 0; tap < 4; ++tap)
        tapTitle();
    EXPECT_EQ(Panel().ShownPage(), UISetPanel::GiftCodePage);
}

TEST_F(UISetPanelTest, FiveLitRatingStarsStandApart) {
    Panel().SetPartShow(UISetPanel::RatingPage);
    TapObject("star5");
    std::vector<const Sprite*> lit;
    UIManager::UIRoot()->ForEachInTree([&lit](SceneObject& object) {
        if (object.Name().starts_with("star") && object.Get<Sprite>())
            lit.push_back(object.Get<Sprite>());
    });
    ASSERT_EQ(lit.size(), 5u);
    for (const Sprite* star : lit)
        EXPECT_EQ(star->SpriteName(), "rate us_star") << star->Object().Name() << " is not lit";
    // The walk through the tree need not go from left to right, and the comparison below needs
    // true neighbours.
    std::ranges::sort(lit, {}, [](const Sprite* star) { return star->Object().WorldPosition().x; });
    for (size_t index = 1; index < lit.size(); ++index) {
        // Widths are in the sprite's own units, so the world scale brings them to the units of the
        // positions. Two stars with half widths of 0.4 must have their centres at least 0.8 apart.
        const auto halfWidth = [](const Sprite* star) { return star->Width() / 2 * star->Object().WorldScale().x; };
        EXPECT_GE(lit[index]->Object().WorldPosition().x - lit[index - 1]->Object().WorldPosition().x,
                  halfWidth(lit[index]) + halfWidth(lit[index - 1]))
            << lit[index]->Object().Name() << " overlaps the star before it";
    }
}

TEST_F(UISetPanelTest, TheMainPageOffersHelpAndTheRestoringOfPurchases) {
    TapObject("Restore");
    EXPECT_TRUE(log.errors.empty());
    // The store's answer comes as a message, which the player closes before going on.
    ASSERT_TRUE(UIManager::IsPanelShow("UIConfirmPanel"));
    TapObject("ok");
    TapObject("Help");
    EXPECT_TRUE(UIManager::IsPanelShow("UIDescriptionPanel"));
}

} // namespace
} // namespace vexa
