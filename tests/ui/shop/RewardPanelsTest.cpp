// The pop-ups that show what was just won: one award a tap, and coins that count up as they land.

#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "support/ScreenTest.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/rewards/UICoinRewardPanel.h"
#include "ui/shop/rewards/UIDoubleRewardPanel.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"

namespace vexa {
namespace {

class RewardPanelsTest : public ScreenTest {
protected:
    // Looks the panel up afresh for each tap and needs it to be open, so callers check that first.
    void TapShade() {
        const SceneObject* shade = UIManager::GetPanelScript<UINormalRewardPanel>()->Object().FindDescendant("Shade");
        Tap(ScreenPointOf(*shade), ScreenPointOf(*shade));
        RunSeconds(0.5);
    }
};

TEST_F(RewardPanelsTest, ShowsOneAwardATapAndClosesOnTheTapAfterTheLast) {
    int finished = 0;
    UINormalRewardPanel::Show({{"1001", 30}, {"1003", 1}, {"1004", 2}}, [&] { ++finished; });
    RunSeconds(0.5);
    // The first award is there from the opening. Taps 1 and 2 bring the second and third, and tap
    // 3 closes the panel and calls back.
    for (int tap = 1; tap <= 3; ++tap) {
        ASSERT_NE(UIManager::GetPanelScript<UINormalRewardPanel>(), nullptr) << "tap " << tap;
        TapShade();
    }
    EXPECT_FALSE(UIManager::IsPanelShow("UINormalRewardPanel"));
    EXPECT_EQ(finished, 1);
}

// An empty list still calls back once, so whoever waits for the panel can go on.
TEST_F(RewardPanelsTest, NothingToShowClosesAtOnce) {
    int finished = 0;
    UINormalRewardPanel::Show({}, [&] { ++finished; });
    RunSeconds(0.5);
    EXPECT_FALSE(UIManager::IsPanelShow("UINormalRewardPanel"));
    EXPECT_EQ(finished, 1);
}

TEST_F(RewardPanelsTest, TheBalanceCountsUpByAnEighthOfTheGainForEachCoinThatLands) {
    // The panel is told of a gain of 100 and the record holds 150, so the label has to start from
    // 50.
    GlobalData::SafeModifyValue([](GameRecord& record) { record.coin = 150; }); // the gain is in already
    UIManager::OpenUI<UICoinRewardPanel>(100);
    RunFrames();
    // The screen closes by itself once the coins have landed, and its label goes with it.
    const Ref<Label> balance =
        UIManager::GetPanelScript<UICoinRewardPanel>()->Object().FindDescendant("balance")->Get<Label>();
    EXPECT_EQ(balance->Text(), "50");
    std::vector<std::string> shown;
    // The limit of 180 frames ends the test even if the screen stays open.
    for (int frame = 0; frame < 180 && UIManager::IsPanelShow("UICoinRewardPanel"); ++frame) {
        RunFrames();
        // The frame just run may have destroyed the label, so it is checked before its text is
        // read.
        if (!balance.GetIfAlive())
            break;
        // Only changes are kept, which makes the list independent of how many frames lie between
        // two coins.
        if (shown.empty() || shown.back() != balance->Text())
            shown.push_back(balance->Text());
    }
    // An eighth of 100 is 12 in whole numbers, so the eight coins lead from 50 to 50 + 8 * 12 =
    // 146.
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "62", "74", "86", "98", "110", "122", "134", "146"}));
}

TEST_F(RewardPanelsTest, ADoubledRewardIsShownTwiceOverAndHandedBackAsDoubled) {
    for (const bool watched : {false, true}) {
        std::vector<bool> taken;
        UIManager::OpenUI<UIDoubleRewardPanel>(
            DoubleAwardData{"1001:50", [&](bool doubled) { taken.push_back(doubled); }});
        RunSeconds(3.5); // until its buttons are offered
        SceneObject& panel = UIManager::GetPanelScript<UIDoubleRewardPanel>()->Object();
        // Calls the button's reward directly, in place of playing a video.
        if (watched)
            panel.GetInTree<VideoButton>()->Rewarded();
        RunFrames();
        EXPECT_EQ(panel.FindDescendant("count")->Get<Label>()->Text(), watched ? "100" : "50");
        const SceneObject* get = panel.FindDescendant("get");
        Tap(ScreenPointOf(*get), ScreenPointOf(*get));
        RunSeconds(3);
        // Comparing the whole list also proves that the callback came exactly once.
        EXPECT_EQ(taken, std::vector<bool>{watched});
        EXPECT_FALSE(UIManager::IsPanelShow("UIDoubleRewardPanel"));
    }
}

} // namespace
} // namespace vexa
