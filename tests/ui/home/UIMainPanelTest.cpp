#include "ui/home/UIMainPanel.h"

#include "ui/core/UIManager.h"
#include "ui/home/PlayerScreenTest.h"

namespace vexa {
namespace {

class UIMainPanelTest : public PlayerScreenTest {
protected:
    static int Count(std::string_view name) {
        int count = 0;
        UIManager::UIRoot()->ForEachInTree([&](SceneObject& object) { count += object.Name() == name; });
        return count;
    }
};

TEST_F(UIMainPanelTest, APageThatArrivesWhileTheScreenIsHiddenIsBuiltOnceWhenItShows) {
    UIManager::OpenUI<UIMainPanel>();
    RunFrames(1);
    UIManager::HideUI<UIMainPanel>(false);
    RunFrames(3);
    ASSERT_EQ(Count("UIMoreGamePanel"), 1);
    UIManager::OpenUI<UIMainPanel>();
    RunFrames(1);
    // One row for each achievement, the row of the page's own layout among them.
    EXPECT_EQ(Count("achievement"), 6);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
} // namespace vexa
