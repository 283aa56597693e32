#include "ui/battle/guides/UIGoldAimGuidePanel.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(GoldAimGuide, TheHighlightStartsAgainOnlyAsTheAimEntersTheWindow) {
    // The guide aims at 90 degrees until it is shown for a level.
    UIGoldAimGuidePanel guide;
    const std::pair<float, bool> reports[] = {
        {88.5f, true}, // the first report within two degrees
        {87, false},   {89, true}, {91, false}, {93, false}, {90, true}, {92, false}, {92.5f, false}, {92, true},
    };
    for (const auto& [degrees, restarts] : reports)
        EXPECT_EQ(guide.TakeAngle(degrees), restarts) << degrees;
}

TEST(GoldAimGuide, OnlyThreeLevelsHaveATarget) {
    EXPECT_EQ(UIGoldAimGuidePanel::TargetAngle(5), 53);
    EXPECT_EQ(UIGoldAimGuidePanel::TargetAngle(19), 129);
    EXPECT_EQ(UIGoldAimGuidePanel::TargetAngle(27), 92);
    EXPECT_EQ(UIGoldAimGuidePanel::TargetAngle(6), std::nullopt);
}

} // namespace
} // namespace vexa
