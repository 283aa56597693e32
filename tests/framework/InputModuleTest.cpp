/*
 * Feeds raw mouse and touch input to the input module and compares the events it reports, frame by
 * frame. The fixture's listeners append a word per event, so one string shows both which events
 * came and in what order.
 */
#include <gtest/gtest.h>

#include "framework/InputModule.h"
#include "platform/engine/Input.h"

namespace vexa {
namespace {

constexpr Vec2 kInside{500, 900};
constexpr Vec2 kOutside{1200, 900};

struct InputModuleTest : testing::Test {
    InputModuleTest() {
        InputModule::OnTouchDown().Add(Note("down"));
        InputModule::OnTouchUp().Add(Note("up"));
        InputModule::OnTouchDrag().Add(Note("drag"));
        InputModule::OnTouchCancel().Add(Note("cancel"));
    }
    TouchHandler Note(const char* kind) {
        return [this, kind](const InputEvent& event) {
            heard += kind;
            last = event;
        };
    }

    std::string Frame() {
        // Each result covers one frame only. The engine's frame has to run before the module's,
        // which then reads the input pushed for it.
        heard.clear();
        engine.RunFrame();
        InputModule::Instance().LogicFrame();
        return heard;
    }
    std::string Button(bool down, Vec2 position) {
        input.PushMouseButton(MouseButton::Left, down, position);
        return Frame();
    }
    std::string Move(Vec2 position) {
        input.PushMouseMove(position);
        return Frame();
    }
    std::string Finger(int id, TouchPhase phase, Vec2 position) {
        input.PushTouch(id, phase, position);
        return Frame();
    }

    Engine engine;
    Input& input = Input::Current();
    std::string heard;
    InputEvent last;
};

TEST_F(InputModuleTest, AHeldButtonDragsInEveryFrame) {
    EXPECT_EQ(Button(true, kInside), "down");
    EXPECT_EQ(Move(kInside + Vec2(3, 4)), "drag");
    EXPECT_EQ(last.deltaPos, Vec2(3, 4));
    // A held button reports a drag even without movement, with a delta of zero.
    EXPECT_EQ(Frame(), "drag");
    EXPECT_EQ(last.deltaPos, Vec2(0, 0));
    EXPECT_EQ(Button(false, kInside), "up");
    EXPECT_EQ(Frame(), "");
}

TEST_F(InputModuleTest, AReleaseBeyondTheEdgeStillEndsThePress) {
    Button(true, kInside);
    // Outside the canvas the drag falls silent but the press lives on, so the release there is
    // still reported. Otherwise a listener would wait for an end that never comes.
    EXPECT_EQ(Move(kOutside), "");
    EXPECT_EQ(Button(false, kOutside), "up");
    EXPECT_EQ(Move(kInside), "");
    EXPECT_EQ(Button(true, kInside), "down");
    Button(false, kInside);

    Finger(0, TouchPhase::Began, kInside);
    EXPECT_EQ(Finger(0, TouchPhase::Moved, kOutside), "");
    EXPECT_EQ(Finger(0, TouchPhase::Ended, kOutside), "up");
}

TEST_F(InputModuleTest, AClickShorterThanAFrameGetsItsRelease) {
    // Press and release arrive before the same frame. The module reports the press first and keeps
    // the release for the next frame. The right button appears as finger 1.
    input.PushMouseButton(MouseButton::Right, true, kInside);
    input.PushMouseButton(MouseButton::Right, false, kInside);
    EXPECT_EQ(Frame(), "down");
    EXPECT_EQ(Frame(), "up");
    EXPECT_EQ(last.fingerId, 1);
}

TEST_F(InputModuleTest, PressesOutsideAndAnEleventhFingerAreIgnored) {
    // A point exactly on the top edge is outside for the mouse but inside for a finger.
    const Vec2 topEdge{500, kCanvasSize.y};
    EXPECT_EQ(Button(true, topEdge), "");
    EXPECT_EQ(Move(kInside), "");
    EXPECT_EQ(Button(false, kInside), "");
    // Finger ids run from 0 to 9, so 10 is dropped. A finger that began outside stays ignored even
    // after it moves in.
    EXPECT_EQ(Finger(10, TouchPhase::Began, kInside), "");
    EXPECT_EQ(Finger(1, TouchPhase::Began, kOutside), "");
    EXPECT_EQ(Finger(1, TouchPhase::Moved, kInside), "");

    EXPECT_EQ(Finger(2, TouchPhase::Began, topEdge), "down");
    EXPECT_EQ(Finger(2, TouchPhase::Moved, kInside), "drag");
    EXPECT_EQ(Finger(2, TouchPhase::Cancelled, kInside), "cancel");
}

} // namespace
} // namespace vexa
