/*
 * Checks how the UI manager opens, stacks, covers and closes screens. The fixture supplies its own
 * table of views, since a screen can open only through its row, and records the open and close
 * announcements as names with a plus or minus. Screens are then driven through the manager's
 * static calls, and the tests look at their order, their depth and those announcements. Frames
 * have to run wherever loading, countdowns, taps or closing animations take part.
 */
#include "ui/core/UIManager.h"

#include <gmock/gmock.h>

#include "framework/TimeManager.h"
#include "platform/widgets/Panel.h"
#include "support/ScreenTest.h"
#include "ui/core/UIDockedView.h"
#include "ui/core/dialogs/UIConfirmPanel.h"
#include "ui/core/dialogs/UIPromitPanel.h"
#include "ui/core/dialogs/WaitPanels.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Flies to the middle of the screen when it closes, and counts its arrivals.
class DockingPanel final : public UIDockedView {
public:
    // Kept as an engine service so that the count can still be read after the panel is destroyed.
    struct Arrivals {
        int count = 0;
    };

private:
    std::optional<Vec2> DockPosition() const override { return Vec2{}; }
    void OnDocked() override { ++Engine::Service<Arrivals>().count; }
};
VEXA_COMPONENT(DockingPanel);

class UIManagerTest : public ScreenTest {
protected:
    UIManagerTest() {
        // UINetWaitPanel points at the template of another screen on purpose, and UIBuyWaitPanel
        // has no row at all; the test of failed openings needs both.
        SetRows<Record_view>(R"([
            {"ID": "UIConfirmPanel", "AssetPath": "UI/UIPrefab/UIConfirmPanel", "AutoDepth": true},
            {"ID": "UIPromitPanel", "AssetPath": "UI/UIPrefab/UIPromitPanel", "AutoDepth": true, "bHideOther": true},
            {"ID": "UINetWaitPanel", "AssetPath": "UI/UIPrefab/UIBuyWaitPanel"}])");
        for (const auto& [event, sign] : {std::pair(UIEvt::PanelOpen, "+"), std::pair(UIEvt::PanelClose, "-")})
            observer.BindEvtN(event, [this, sign = sign](const EventArgs& args) {
                events.push_back(sign + args.Get<std::string>(0));
            });
        UIManager::Instance().subject.Register(observer);
    }

    // Dereferences without a check, so the confirm screen has to exist when this is called.
    static UIView& Confirm() { return *UIManager::GetPanelScript<UIConfirmPanel>(); }

    Observer<UIEvt> observer;
    std::vector<std::string> events;
};

TEST_F(UIManagerTest, ScreensStackAndAReopenedOneIsShiftedAgainWithoutAnAnnouncement) {
    UIManager::OpenUI<UIConfirmPanel>();
    UIManager::OpenUI<UIPromitPanel>();
    EXPECT_EQ(UIManager::GetCurrentMaxDepth(), 20);
    UIManager::OpenUI<UIConfirmPanel>();
    // Reopening lifts the first screen above the second, from beneath 20 to 40.
    EXPECT_EQ(Confirm().Object().Get<Panel>()->Depth(), 40);
    EXPECT_EQ(UIManager::GetLastViewConfig()->ID, "UIConfirmPanel");

    UIManager::HideAllUI();
    UIManager::OpenUI("UIPromitPanel");
    // Only the two first openings are announced: neither the reopenings nor HideAllUI add an
    // entry.
    EXPECT_THAT(events, ElementsAre("+UIConfirmPanel", "+UIPromitPanel"));
}

TEST_F(UIManagerTest, AScreenThatHidesOthersGivesThemBackWhenItCloses) {
    UIManager::OpenUI<UIConfirmPanel>();
    UIManager::OpenUI<UIPromitPanel>();
    EXPECT_FALSE(Confirm().Object().IsActive());
    // A covered screen still counts as shown although its object is inactive, so IsPanelShow does
    // not tell whether the player can see it.
    EXPECT_TRUE(UIManager::IsPanelShow<UIConfirmPanel>());
    UIManager::HideUI<UIPromitPanel>(false);
    EXPECT_TRUE(Confirm().Object().IsActive());
    EXPECT_FALSE(UIManager::IsPanelShow<UIPromitPanel>());
}

TEST_F(UIManagerTest, AMissingRowOrAWrongTemplateOpensNothing) {
    UIManager::OpenUI<UIBuyWaitPanel>();
    UIManager::OpenUI<UINetWaitPanel>();
    EXPECT_THAT(log.errors,
                ElementsAre("the panel confige not found Id is UIBuyWaitPanel", HasSubstr("加载面板资源异常")));
    // A failed opening must leave no trace: no last view, no object under the root and no
    // announcement.
    EXPECT_EQ(UIManager::GetLastViewConfig(), nullptr);
    EXPECT_EQ(UIManager::UIRoot()->Find("wait"), nullptr);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(UIManagerTest, WhatOpensDuringAPurchaseGoesBeneathItsWaitScreen) {
    // Replaces the fixture's table: here the prompt does not hide the others, and the purchase's
    // wait screen has a row.
    SetRows<Record_view>(R"([
        {"ID": "UIConfirmPanel", "AssetPath": "UI/UIPrefab/UIConfirmPanel", "AutoDepth": true},
        {"ID": "UIPromitPanel", "AssetPath": "UI/UIPrefab/UIPromitPanel", "AutoDepth": true},
        {"ID": "UIBuyWaitPanel", "AssetPath": "UI/UIPrefab/UIBuyWaitPanel", "AutoDepth": true}])");
    const auto names = [] {
        std::vector<std::string> shown;
        for (const UIView* view : UIManager::ShownScreens())
            shown.emplace_back(view->UIName());
        return shown;
    };
    UIManager::OpenUI<UIConfirmPanel>();
    UIManager::OpenUI<UIBuyWaitPanel>();
    UIManager::OpenUI<UIPromitPanel>(); // as a reward that arrives while the store asks
    UIManager::OpenUI<UIConfirmPanel>();
    // The list runs from bottom to top. The reopened confirm moves above the prompt, yet both stay
    // under the wait screen, which keeps the greatest depth.
    EXPECT_THAT(names(), ElementsAre("UIPromitPanel", "UIConfirmPanel", "UIBuyWaitPanel"));
    EXPECT_EQ(UIManager::GetPanelScript<UIBuyWaitPanel>()->UIDepth(), UIManager::GetCurrentMaxDepth());

    UIManager::HideUI<UIBuyWaitPanel>();
    UIManager::OpenUI<UIPromitPanel>();
    EXPECT_THAT(names(), ElementsAre("UIConfirmPanel", "UIPromitPanel"));
}

TEST_F(UIManagerTest, AScreenOpenedInTheBackgroundArrivesLaterUnlessItWasClosed) {
    // The second argument asks for loading in the background, so the screen is not shown until
    // frames have run.
    UIManager::OpenUI<UIConfirmPanel>({}, true);
    UIManager::OpenUI<UIPromitPanel>({}, true);
    UIManager::HideUI<UIPromitPanel>();
    EXPECT_FALSE(UIManager::IsPanelShow<UIConfirmPanel>());
    RunFrames(5);
    // The closing is announced at once and the loaded screen only afterwards; the closed one never
    // arrives.
    EXPECT_THAT(events, ElementsAre("-UIPromitPanel", "+UIConfirmPanel"));
    EXPECT_EQ(UIManager::ShownScreens().size(), 1);
}

TEST_F(UIManagerTest, AHiddenScreenKeepsListeningAndADestroyedOneStopsAtOnce) {
    UIManager::OpenUI<UIConfirmPanel>();
    int heard = 0;
    Confirm().AddMessageListener(UIEvt::ShowHome, [&] { ++heard; });
    // The countdown adds 10 and the event 1, so a total of 11 shows that each was heard once. The
    // 1.1 seconds leave room for a single tick of one second.
    Confirm().RegistCountDown([&] { heard += 10; });
    // With false the screen is only hidden and its listeners live on; the call without an argument
    // further down destroys it.
    UIManager::HideUI<UIConfirmPanel>(false);
    UIManager::Notify(UIEvt::ShowHome);
    RunSeconds(1.1);
    EXPECT_EQ(heard, 11);

    UIManager::HideUI<UIConfirmPanel>();
    UIManager::Notify(UIEvt::ShowHome);
    RunSeconds(1.1);
    EXPECT_EQ(heard, 11);
}

TEST_F(UIManagerTest, ASecondConfirmReplacesTheFirstAndItsAnswerMayOpenAnother) {
    // The first question's callback fails the test if it ever runs: being replaced must not count
    // as an answer.
    UIConfirmPanel::ShowConfirm("first", false, [] { FAIL(); });
    int answers = 0;
    UIConfirmPanel::ShowConfirm("second", false, [&](bool yes) {
        answers += yes;
        UIConfirmPanel::ShowConfirm("third");
    });
    RunSeconds(0.5);
    // The point is taken once, before the first tap, because the answer brings up the third
    // question. The second tap lands on the same spot and must not answer again.
    const Vec2 yes = ScreenPointOf(*Confirm().Object().FindDescendant("yes"));
    Tap(yes, yes);
    Tap(yes, yes);
    RunSeconds(0.5);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Confirm().Object().FindDescendant("ok")->IsActiveInTree());
}

TEST_F(UIManagerTest, AClosingScreenLivesOnForItsClipAndFlightUnlessItIsSwitchedOff) {
    // The closing clip fades for 0.7 seconds, while the flight to the dock takes longer.
    const auto open = [] {
        return Ref(&Make<DockingPanel>(R"(<object component="DockingPanel ClipPlayer" closeClip="Close">
                                             <data><clip name="Close" alpha="0: 1, 0.7: 0"/></data>
                                           </object>)"));
    };
    const Ref<DockingPanel> flying = open();
    const Ref<DockingPanel> switchedOff = open();
    flying->Destory();
    switchedOff->Destory();
    RunSeconds(0.1);
    // Switching the screen off cuts its closing short: it is destroyed at once and its arrival
    // still counts.
    switchedOff->SetActive(false);
    EXPECT_TRUE(switchedOff->IsDestroyed());
    EXPECT_EQ(Engine::Service<DockingPanel::Arrivals>().count, 1);

    // At 0.85 seconds in all the clip is over but the flight is not, so the screen must still
    // live; by 0.95 it has arrived and the reference has become empty.
    RunSeconds(0.75);
    ASSERT_TRUE(flying);
    EXPECT_FALSE(flying->IsDestroyed());
    RunSeconds(0.1);
    EXPECT_FALSE(flying);
    EXPECT_EQ(Engine::Service<DockingPanel::Arrivals>().count, 2);
}

} // namespace
} // namespace vexa
