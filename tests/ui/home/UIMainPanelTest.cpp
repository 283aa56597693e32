/*
 * Runs the whole main screen on a player's record and reads the resulting scene tree: labels,
 * sprites and which parts are active. The tests first set up the record, then open the screen and
 * let frames pass, since its pages arrive over several frames. They cover pages built while
 * hidden, progress changed by a gift code while the screen is open, and what the home page shows
 * just after a win.
 */
#include "ui/home/UIMainPanel.h"

#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"
#include "ui/home/PlayerScreenTest.h"
#include "ui/home/settings/GiftCodes.h"

namespace vexa {
namespace {

class UIMainPanelTest : public PlayerScreenTest {
protected:
    static int Count(std::string_view name) {
        int count = 0;
        UIManager::UIRoot()->ForEachInTree([&](SceneObject& object) { count += object.Name() == name; });
        return count;
    }
    // A missing object or label gives "(none)", so a wrong path fails the comparison instead of
    // reading through a null pointer.
    static std::string Text(std::string_view path) {
        const SceneObject* object = UIManager::UIRoot()->Find(path);
        return object && object->Get<Label>() ? object->Get<Label>()->Text() : "(none)";
    }
    // Names the map row that holds the level details at the moment, or "(none)" while they are
    // hidden or absent.
    static std::string DetailOwner() {
        const SceneObject* detail = UIManager::UIRoot()->FindDescendant("Detail");
        return detail && detail->IsActive() && detail->Parent() ? detail->Parent()->Name() : "(none)";
    }

    static constexpr const char* kHomeLevel = "UIMainPanel/DragPart/Main/UIHomePanel/StartButton/level";
    static constexpr const char* kTitleStars = "UIMainPanel/TopPart/UITitle/sprite/stars";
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

TEST_F(UIMainPanelTest, AGiftCodeThatSetsTheLevelIsShownAtOnceByTheHomePageTheTopBarAndTheMap) {
    // Reaching level 12 means 11 levels won with three stars each, hence the 33 below.
    ReachLevel(12);
    UIManager::OpenUI<UIMainPanel>();
    RunFrames(3);
    ASSERT_EQ(Text(kHomeLevel), "Level 12");
    ASSERT_EQ(Text(kTitleStars), "33");
    ASSERT_EQ(DetailOwner(), "Group1");

    // The reward sets level 20 with three stars for each level before it: 19 * 3 = 57. A group has
    // 15 levels, so level 20 lies in the second, which runs from 16 to 30.
    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "1010", "value": 20, "commond": "3"}]})");
    RunFrames(1);
    EXPECT_EQ(Text(kHomeLevel), "Level 20");
    EXPECT_EQ(Text(kTitleStars), "57");
    EXPECT_EQ(DetailOwner(), "Group2");

    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "1010", "value": 0}]})");
    RunFrames(1);
    EXPECT_EQ(Text(kHomeLevel), "Level 1");
    EXPECT_EQ(Text(kTitleStars), "0");
    EXPECT_EQ(DetailOwner(), "Group1");
}

TEST_F(UIMainPanelTest, StarsWonTowardsAChestThatWasAlreadyReadyFlyIntoTheReadyChestNotAnOverFullBar) {
    ReachLevel(13); // 36 stars, and the first chest wants 12
    // Three of the 36 stars count as just won. Without them the player had 33, already past the 12
    // the chest wants, so the bar must not come back to show 33 of 12 filling up.
    Prefs::SetInt(PlayerKey::LevelPassStar, 3);
    UIManager::OpenUI<UIMainPanel>();
    RunSeconds(0.3);
    const SceneObject& starBar = *UIManager::UIRoot()->FindDescendant("StarReward");
    EXPECT_FALSE(starBar.FindDescendant("progress")->IsActiveInTree())
        << Text("UIMainPanel/DragPart/Main/UIHomePanel/StarReward/StarButton/progress/count");
    EXPECT_TRUE(starBar.FindDescendant("ready")->IsActiveInTree());
}

TEST_F(UIMainPanelTest, AfterTheLastLevelIsWonTheStartButtonLooksAsItDoesForAPlayerPastTheLastLevel) {
    ReachLevel(3001); // the last level, a special and hard one, has just been won
    Prefs::SetInt(PlayerKey::LevelPassStar, 3);
    UIManager::OpenUI<UIMainPanel>();
    RunSeconds(0.3);
    const SceneObject& button = *UIManager::UIRoot()->Find("UIMainPanel/DragPart/Main/UIHomePanel/StartButton");
    // A null part stands for the button itself, any other name for a part below it.
    const auto sprite = [&button](const char* part) {
        const SceneObject* object = part ? button.FindDescendant(part) : &button;
        return object->Get<Sprite>()->SpriteName();
    };
    // The look is checked soon after opening and again two seconds later, so nothing that plays
    // after the win may leave the button changed.
    for (const double seconds : {0.0, 2.0}) {
        RunSeconds(seconds);
        EXPECT_EQ(Text(kHomeLevel), "New levels soon") << seconds;
        EXPECT_EQ(sprite(nullptr), "Btn_bg_long_play") << seconds;
        EXPECT_EQ(sprite("difficulty"), "") << "a level that does not exist has no difficulty";
    }
}

} // namespace
} // namespace vexa
