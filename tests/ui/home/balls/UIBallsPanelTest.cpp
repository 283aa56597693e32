#include "ui/home/balls/UIBallsPanel.h"

#include "framework/PlayerKey.h"
#include "framework/resource/ResMngr.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Toggle.h"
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

    UIBallsPanel* page = nullptr;
};

TEST_F(UIBallsPanelTest, ABoughtBallIsMarkedNewInTheCollectionUntilItIsNextShown) {
    GlobalData::AddBall("2005", true);
    EXPECT_TRUE(RedPoint());
    Show("toggle3");
    EXPECT_FALSE(RedPoint());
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
    first.PlayEffect(true);
    RunSeconds(UIEffectItem_View2::kPreviewStep / 2 + 0.05);
    EXPECT_FALSE(brick.IsActive()) << "the first request's wait still counts";
    first.PlayEffect(false);
    EXPECT_TRUE(brick.IsActive());
    EXPECT_FALSE(first.IsPlaying());

    UIEffectItem_View2& last = *Items<UIEffectItem_View2>("grid_V2").back();
    ASSERT_FALSE(last.IsVisible());
    last.PlayEffect(true);
    EXPECT_FALSE(last.IsPlaying());
}

} // namespace
} // namespace vexa
