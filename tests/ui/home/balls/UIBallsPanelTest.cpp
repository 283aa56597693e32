/*
 * Drives the page of balls and effects through its tabs and checks the marks, previews and hints
 * on its items. The page is created straight from its prefab under the UI root and refreshed by
 * hand, without the main screen around it. Switching a tab needs a frame before the items can be
 * read, which Show takes care of. The player's record decides which items are owned, new or
 * locked.
 */
#include "ui/home/balls/UIBallsPanel.h"

#include "framework/PlayerKey.h"
#include "framework/resource/ResMngr.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/home/PlayerScreenTest.h"
#include "ui/home/balls/BallCollection.h"
#include "ui/home/balls/UIBallItem_View3.h"
#include "ui/home/balls/UIEffectItem_View2.h"

namespace vexa {
namespace {

class UIBallsPanelTest : public PlayerScreenTest {
protected:
    UIBallsPanelTest() {
        page = ResMngr::LoadAsset<Template>("UI/UIPrefab/UIBallsPanel")
                   ->Instantiate(UIManager::UIRoot())
                   .Get<UIBallsPanel>();
        page->Refresh();
        RunFrames(1);
    }

    void Show(const char* tab) {
        page->Object().FindDescendant(tab)->Get<Toggle>()->SetOn(true);
        RunFrames(1);
    }
    bool RedPoint() const { return page->Object().FindDescendant("RedPoint")->IsActive(); }
    template <class Item>
    std::vector<Item*> Items(const char* grid) const {
        std::vector<Item*> items;
        for (SceneObject* child : page->Object().FindDescendant(grid)->Children())
            items.push_back(child->Get<Item>());
        return items;
    }

    /// Presses and releases on the middle of that object.
    void Tap(const SceneObject& object) {
        // Input counts from a corner of the canvas while world positions count from its middle, so
        // half the canvas is added: an object at the world's origin is tapped at the canvas
        // centre.
        const Vec2 point = object.WorldPosition() * kDesignUnitsPerWorldUnit + kCanvasSize / 2.f;
        Input::Current().PushMouseButton(MouseButton::Left, true, point);
        Input::Current().PushMouseButton(MouseButton::Left, false, point);
        RunFrames(2);
    }

    UIBallsPanel* page = nullptr;
};

TEST_F(UIBallsPanelTest, ABoughtBallIsMarkedNewInTheCollectionUntilItIsNextShown) {
    GlobalData::AddBall("2005", true);
    EXPECT_TRUE(RedPoint());
    Show("toggle3");
    EXPECT_FALSE(RedPoint());
    // Showing the collection empties the list of new balls, but the items built in this showing
    // still carry their effect until the tab is left and shown again.
    EXPECT_EQ(Prefs::GetString(PlayerKey::OpenBalls), "");
    const std::vector<UIBallItem_View3*> items = Items<UIBallItem_View3>("grid_V3");
    ASSERT_GE(items.size(), 32u);
    // The default first, then the owned balls.
    EXPECT_EQ(items[0]->Row()->ID, kDefaultBall);
    EXPECT_EQ(items[1]->Row()->ID, "2005");
    EXPECT_TRUE(items[1]->Object().FindDescendant("openEffect")->IsActive());
    EXPECT_TRUE(items[2]->IsLocked());

    Show("toggle1");
    Show("toggle3");
    EXPECT_FALSE(Items<UIBallItem_View3>("grid_V3")[1]->Object().FindDescendant("openEffect")->IsActive());
}

TEST_F(UIBallsPanelTest, TheEffectsOnShowPreviewOneAfterAnotherAndARunningPreviewIsNotRestarted) {
    Show("toggle2");
    UIEffectItem_View2& first = *Items<UIEffectItem_View2>("grid_V2").front();
    SceneObject& brick = *first.Object().FindDescendant("effectBrick");
    EXPECT_TRUE(first.IsPlaying());
    RunSeconds(UIEffectItem_View2::kPreviewStep / 2);
    // Asking again halfway through must change nothing. Had the wait begun anew, just over half a
    // step would have passed at the check below and the brick would still be there.
    first.PlayEffect(true);
    RunSeconds(UIEffectItem_View2::kPreviewStep / 2 + 0.05);
    EXPECT_FALSE(brick.IsActive()) << "the first request's wait still counts";
    first.PlayEffect(false);
    // Stopping a preview puts the brick back for the next one.
    EXPECT_TRUE(brick.IsActive());
    EXPECT_FALSE(first.IsPlaying());

    UIEffectItem_View2& last = *Items<UIEffectItem_View2>("grid_V2").back();
    ASSERT_FALSE(last.IsVisible());
    // An item out of sight ignores the request, which is why the test first makes sure that the
    // last one is not visible.
    last.PlayEffect(true);
    EXPECT_FALSE(last.IsPlaying());
}

TEST_F(UIBallsPanelTest, TheHintOnALockedBallLeavesTheNewMarksAroundItInSight) {
    // Five new balls after the default: a full line of "NEW" marks, and one more on the line below.
    for (const char* ball : {"2002", "2003", "2004", "2005", "2006"})
        GlobalData::AddBall(ball, true);
    Show("toggle3");
    std::vector<const Widget*> marks;
    page->Object().ForEachInTree([&marks](SceneObject& object) {
        // Marks on hidden items are left out, as they take no room on the screen. The parent's
        // rectangle is kept, not that of the newMark object itself.
        if (object.Name() == "newMark" && object.IsActiveInTree())
            marks.push_back(object.Parent()->Get<Widget>());
    });
    ASSERT_EQ(marks.size(), 5u);
    const Widget& bubble = *page->Object().FindDescendant("bubble")->Get<Widget>();
    int hinted = 0;
    for (UIBallItem_View3* item : Items<UIBallItem_View3>("grid_V3")) {
        if (!item->IsLocked() || item->posIndex >= 15) // the first three lines are in sight
            continue;
        Tap(*item->Object().FindDescendant("ballSprite"));
        // The hint is moved under the tapped item, so its place in the tree tells which ball it
        // belongs to.
        ASSERT_EQ(bubble.Object().Parent()->Parent(), item->HintPlace()) << "the hint went to another ball";
        ++hinted;
        for (const Widget* mark : marks)
            EXPECT_TRUE(bubble.WorldRect().Intersection(mark->WorldRect()).IsEmpty())
                << "the hint on ball " << item->posIndex << " covers a mark";
    }
    // The first three lines hold 15 balls, of which the default and the five new ones are owned:
    // 15 - 6 = 9. The count keeps the test from passing when no hint was tried.
    EXPECT_EQ(hinted, 9);
}

} // namespace
} // namespace vexa
