/*
 * Checks that input arriving faster than frames is spread over them. Each test pushes a whole
 * click or tap before the first frame, then runs frames one by one and reads what the static
 * queries show.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace vexa {
namespace {

TEST(Input, AClickShorterThanAFrameShowsBothEdgesWhereTheyHappened) {
    Engine engine;
    Input::Current().PushMouseButton(MouseButton::Left, true, {1, 1});
    Input::Current().PushMouseButton(MouseButton::Left, false, {2, 2});
    Input::Current().PushMouseMove({9, 9});

    engine.RunFrame();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(1, 1));
    // The release waited for a frame of its own, and the later move to (9, 9) does not yet show.
    engine.RunFrame();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(2, 2));
}

TEST(Input, AQuickTapIsSeenBeginningAndThenEnding) {
    Engine engine;
    Input::Current().PushTouch(4, TouchPhase::Began, {1, 1});
    Input::Current().PushTouch(4, TouchPhase::Ended, {3, 1});
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        engine.RunFrame();
        EXPECT_EQ(Input::Touches().at(0).phase, phase);
    }
    engine.RunFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

} // namespace
} // namespace vexa
