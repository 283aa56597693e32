/*
 * Builds shared UI widgets from short markup, drives them with simulated taps and stepped time,
 * and checks what they report. Several checks come in pairs, one just before and one just after a
 * change is due, to catch it coming early as well as late.
 */
#include <gmock/gmock.h>

#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "support/ScreenTest.h"
#include "ui/core/UIButtonEvent.h"
#include "ui/core/UITweenAfterAnimation.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/effects/UIWaveMask.h"
#include "ui/core/widgets/NumberDrawerScale.h"
#include "ui/core/widgets/TweenProgressBar.h"

namespace vexa {
namespace {

constexpr Vec2 kMiddle = kCanvasSize / 2.f;

using SharedWidgets = ScreenTest;

TEST_F(SharedWidgets, AButtonFiresATenthOfASecondAfterATapButNotAfterADrag) {
    int clicks = 0;
    Make<UIButtonEvent>(R"(<widget size="200" component="UIButtonEvent"/>)").Clicked.Add([&] { ++clicks; });
    // A move of 9 units on both axes, about 12.7 along the diagonal, still counts as a tap, while
    // 10 units on one axis below do not. The limit is therefore judged per axis, not by distance.
    Tap(kMiddle, kMiddle + Vec2(9, 9));
    RunFrames(5);
    EXPECT_EQ(clicks, 0);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    Tap(kMiddle, kMiddle + Vec2(0, 10));
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SharedWidgets, APulsingButtonFiresOnceForEachClickAndNotForACancelledPress) {
    int clicks = 0;
    auto& button = Make<UITweenAfterAnimation>(R"(<widget size="200" component="UITweenAfterAnimation"/>)");
    button.OnClickTweenFin.Add([&] { ++clicks; });
    Tap(kMiddle, kMiddle);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 1);
    Tap(kMiddle, {0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Object().LocalScale(), Vec2(1));
}

TEST_F(SharedWidgets, DigitsAreCentredAndCountToTheirTargetWithoutPassingIt) {
    auto& number = Make<NumberDrawerScale>(
        R"(<numberDrawerScale><label id="digit"/><label id="digit"/><label id="digit"/></numberDrawerScale>)");
    const auto shown = [&] {
        std::string text;
        // Each digit goes in front of the text so far, because the tree holds the lowest digit
        // first. With three labels 1234 keeps its last three digits, 20 units apart around 0.
        for (const Label* digit : number.Object().GetAllInTree<Label>())
            text.insert(0, fmt::format("{}@{} ", digit->Text(), digit->Object().LocalPosition().x));
        return text;
    };
    RunFrames();
    for (const auto& [value, text] : {std::pair(0, "0@0 "), {57, "5@-10 7@10 "}, {1234, "2@-20 3@0 4@20 "}}) {
        number.SetNumberRapid(value);
        EXPECT_EQ(shown(), text);
    }
    number.SetNumberX(5);
    EXPECT_EQ(shown(), "x@-10 5@10 ");

    int arrivals = 0;
    number.OnNumberChangeFinished = [&] { ++arrivals; };
    number.SetSpaceNumber(0, 500, 0.001f);
    RunFrames(5);
    EXPECT_EQ(number.GetNumber(), 500);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SharedWidgets, ABarTweenWithoutDurationEndsTheRunningOne) {
    auto& bar =
        Make<ProgressBar>(R"(<sprite size="100 10" component="ProgressBar"><sprite id="foreground"/></sprite>)");
    TweenProgressBar::Begin(bar, 1, 0, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(bar.Value(), 0.5, 0.02);
    // The numbers are duration, start and target, so this call jumps straight to 0.2. The first
    // tween still had half a second to run and would otherwise carry the bar on to 1.
    EXPECT_FALSE(TweenProgressBar::Begin(bar, 0, 0, 0.2f).IsEnabled());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(bar.Value(), 0.2f);
}

TEST_F(SharedWidgets, AnEffectRemovesItselfAfterItsLengthAndARestartStartsTheWaitAgain) {
    const Ref effect = &Make<UIEffect>(
        R"(<object component="UIEffect" autoDes="true" desDelay="0.5"><particleEmitter burst="1" life="1"/></object>)");
    RunSeconds(0.8);
    effect->Play();
    // By now 1.6 seconds have passed since the first start, yet an effect is gone within 1.1
    // seconds of its last one. It survives here because Play began the wait anew.
    RunSeconds(0.8);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsPlayFin());
    RunSeconds(0.3);
    EXPECT_FALSE(effect);
}

TEST_F(SharedWidgets, AWaveFillsBetweenItsOffsets) {
    auto& wave = Make<UIWaveMask>(R"(<object component="UIWaveMask" downOffset="0.2" upOffset="0.6"/>)");
    wave.SetSlide(1.5f);
    EXPECT_FLOAT_EQ(wave.Fill(), 0.6f);
    // A quarter of the way between the offsets is 0.2 + 0.25 * (0.6 - 0.2) = 0.3. The slide of 1.5
    // above is held at 1, which gives 0.6.
    wave.SetSlide(0.25f);
    EXPECT_FLOAT_EQ(wave.Fill(), 0.3f);
}

} // namespace
} // namespace vexa
