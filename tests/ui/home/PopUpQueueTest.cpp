/*
 * Checks which registered pop-ups a visit to the home screen opens, in what order, and what holds
 * them back. The tests register entries by weight, begin a visit, ask the queue to open what is
 * due, and then read the screens the UI manager really shows. A visit has to begin before each
 * batch, since a second request within the same visit opens nothing.
 */
#include "ui/home/PopUpQueue.h"

#include <gmock/gmock.h>

#include "support/ScreenTest.h"
#include "ui/core/UIView.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PopUpQueueTest : public ScreenTest {
protected:
    PopUpQueueTest() {
        // A screen needs a row here to be opened by its ID. UIMissingPanel has none on purpose, so
        // that opening it fails with a logged error.
        SetRows<Record_view>(R"([
            {"ID": "UIConfirmPanel", "AssetPath": "UI/UIPrefab/UIConfirmPanel", "AutoDepth": true},
            {"ID": "UIPromitPanel", "AssetPath": "UI/UIPrefab/UIPromitPanel", "AutoDepth": true},
            {"ID": "UIWarningPanel", "AssetPath": "UI/UIPrefab/UIWarningPanel", "AutoDepth": true},
            {"ID": "UIBuyWaitPanel", "AssetPath": "UI/UIPrefab/UIBuyWaitPanel", "AutoDepth": true},
            {"ID": "UINetWaitPanel", "AssetPath": "UI/UIPrefab/UINetWaitPanel", "AutoDepth": true}])");
    }

    void Queue(std::string id, int weight, PopType type = PopType::Once) {
        queue.Register({std::move(id), {}, weight, type});
    }

    /// Bottom first.
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (const UIView* view : UIManager::ShownScreens())
            ids.push_back(view->Config()->ID);
        return ids;
    }

    PopUpQueue queue;
};

TEST_F(PopUpQueueTest, AVisitOpensTheThreeHeaviestAndTheRestWaitForTheNext) {
    Queue("UIConfirmPanel", 2);
    Queue("UIPromitPanel", 9);
    Queue("UIMissingPanel", 7); // Opens nothing, yet counts.
    Queue("UIWarningPanel", 5);
    Queue("UIConfirmPanel", 1); // Replaces the first.

    // The weights now stand at 9, 7, 5 and 1. The first three use up this visit, although the 7
    // shows nothing, and the 1 is left for the next. The heaviest opens first and so lies at the
    // bottom.
    queue.BeginVisit();
    EXPECT_TRUE(queue.OpenDue());
    EXPECT_THAT(Shown(), ElementsAre("UIPromitPanel", "UIWarningPanel"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("UIMissingPanel")));
    EXPECT_FALSE(queue.OpenDue());

    UIManager::HideAllUI();
    queue.BeginVisit();
    EXPECT_TRUE(queue.OpenDue());
    EXPECT_THAT(Shown(), ElementsAre("UIConfirmPanel"));
    EXPECT_FALSE(queue.OpenDue());
}

TEST_F(PopUpQueueTest, AnEntryThatStaysOpensOnEveryVisit) {
    Queue("UIPromitPanel", 3, PopType::Always);
    for (int visit = 0; visit < 2; ++visit) {
        UIManager::HideAllUI();
        queue.BeginVisit();
        EXPECT_TRUE(queue.OpenDue());
        EXPECT_THAT(Shown(), ElementsAre("UIPromitPanel"));
    }
    queue.UnRegister("UIPromitPanel");
    // Removing an ID that is no longer registered must do no harm.
    queue.UnRegister("UIPromitPanel");
    UIManager::HideAllUI();
    queue.BeginVisit();
    EXPECT_FALSE(queue.OpenDue());
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(PopUpQueueTest, NothingOpensOverAWaitScreenOrADialogThatWaitsForItsAnswer) {
    for (const char* wait : {"UIBuyWaitPanel", "UINetWaitPanel", "UIConfirmPanel", "UIWarningPanel"}) {
        // An entry of type Once is gone after it has opened, so each round registers it again.
        Queue("UIPromitPanel", 3);
        queue.BeginVisit();
        UIManager::OpenUI(wait);
        EXPECT_FALSE(queue.OpenDue()) << wait;
        EXPECT_THAT(Shown(), ElementsAre(wait));

        UIManager::HideUI(wait);
        // No new visit begins here: a request refused because of the wait screen does not use up
        // the visit, and the entry opens as soon as the way is free.
        EXPECT_TRUE(queue.OpenDue()) << wait;
        EXPECT_THAT(Shown(), ElementsAre("UIPromitPanel"));
        UIManager::HideAllUI();
    }
}

} // namespace
} // namespace vexa
