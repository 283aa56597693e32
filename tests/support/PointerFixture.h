#pragma once

#include "platform/engine/Input.h"
#include "support/SceneFixture.h"

namespace vexa {

/// A fixture with a UI root and a mouse. Points are in design units from the middle of the screen.
class PointerFixture : public SceneFixture {
protected:
    static Vec2 OnScreen(Vec2 point) { return point + kCanvasSize / 2.f; }

    SceneObject& Show(std::string_view xml) { return Make(xml, &mRoot); }
    SceneObject& Named(std::string_view name) { return *Ref(mRoot.FindDescendant(name)); }

    void Press(Vec2 point) { PushButton(true, point); }
    void Release(Vec2 point) { PushButton(false, point); }
    void MoveTo(Vec2 point) {
        Input::Current().PushMouseMove(OnScreen(point));
        RunFrames(1);
    }
    void Click(Vec2 point) {
        Press(point);
        Release(point);
    }

    SceneObject& mRoot = Make(R"(<object component="UIRoot" layer="UI"/>)");

private:
    void PushButton(bool down, Vec2 point) {
        Input::Current().PushMouseButton(MouseButton::Left, down, OnScreen(point));
        RunFrames(1);
    }
};

} // namespace vexa
