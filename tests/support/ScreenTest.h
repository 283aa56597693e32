#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Template.h"
#include "support/FrameworkTest.h"
#include "ui/core/UIManager.h"

namespace vexa {

/// The framework fixture with a UI root and the screen manager.
class ScreenTest : public FrameworkTest {
protected:
    ScreenTest() {
        Template(R"(<object name="UIRoot" layer="UI" component="UIRoot"><camera name="CameraUI"/></object>)")
            .Instantiate();
        AddModule(UIManager::Instance());
    }

    /// Puts a few lines of template under the UI root, and gives the `T` on their root.
    template <class T>
    static T& Make(std::string_view xml) {
        return *Template(xml).Instantiate(UIManager::UIRoot()).Get<T>();
    }

    static Vec2 ScreenPointOf(const SceneObject& object) {
        return object.WorldPosition() * kDesignUnitsPerWorldUnit + kCanvasSize / 2.f;
    }

    /// Presses in one frame and releases in the next.
    void Tap(Vec2 press, Vec2 release) {
        Input::Current().PushMouseButton(MouseButton::Left, true, press);
        Input::Current().PushMouseButton(MouseButton::Left, false, release);
        RunFrames(2);
    }
};

} // namespace vexa
