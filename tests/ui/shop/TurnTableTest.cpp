// The bonus wheel: which sector it lands on, and that it stops there.

#include "platform/engine/Prefs.h"
#include "support/ScreenTest.h"
#include "ui/shop/bonuses/UITurnTablePanel.h"

namespace vexa {
namespace {

TEST(TurnTableDraw, WalksTheWeightsInTableOrder) {
    Record_Buff first, empty, last;
    first.ID = "1";
    first.Weights = 5;
    empty.ID = "2";
    last.ID = "3";
    last.Weights = 5;
    const std::vector<const Record_Buff*> rows{&first, &empty, &last};
    for (int roll = 1; roll <= 10; ++roll)
        EXPECT_EQ(GetRandom(rows, roll), roll <= 5 ? &first : &last) << roll;
    EXPECT_EQ(GetRandom({&first}, 1), nullptr);
    EXPECT_EQ(GetRandom({&empty, &empty}), nullptr);
}

class TurnTableTest : public ScreenTest {};

TEST_F(TurnTableTest, ScriptedSpinsComeFirstAndTheDiscStopsOnTheirSector) {
    UIManager::OpenUI("UITurnTablePanel");
    RunSeconds(1);
    auto* wheel = UIManager::GetPanelScript<UITurnTablePanel>();
    ASSERT_NE(wheel, nullptr);
    wheel->SpinTo(UITurnTablePanel::DrawSector());
    // The shipped list begins with the two-brick cross laser.
    EXPECT_EQ(wheel->ChosenSector(), 6);
    EXPECT_EQ(Prefs::GetInt("TurnTableType"), 1);
    RunSeconds(1);
    EXPECT_TRUE(wheel->IsSpinning());
    // It stops before its closing begins, three seconds later.
    for (int tenth = 0; tenth < 150 && wheel->IsSpinning(); ++tenth)
        RunSeconds(0.1);
    ASSERT_EQ(UIManager::GetPanelScript<UITurnTablePanel>(), wheel);
    ASSERT_FALSE(wheel->IsSpinning());
    EXPECT_FLOAT_EQ(wheel->DiscAngle(), 300);
    RunSeconds(5);
    EXPECT_EQ(UIManager::GetPanelScript<UITurnTablePanel>(), nullptr);
}

} // namespace
} // namespace vexa
