#pragma once

#include <string>

#include <fmt/core.h>

#include "platform/engine/Template.h"
#include "platform/render/Window.h"
#include "platform/widgets/SceneRenderer.h"

namespace vexa {

/// Makes the elements of `xml` under a root with the scale of the UI's, and gives that root.
inline SceneObject& BuildInDesignUnits(std::string_view xml) {
    SceneObject& root = Template(fmt::format("<object name='Root'>{}</object>", xml)).Instantiate();
    root.SetLocalScale(1 / kDesignUnitsPerWorldUnit);
    return root;
}

/// A hidden window that the scene can be drawn in.
class TestCanvas {
public:
    TestCanvas(int width, int height) : mWindow(width, height) {}

    FrameStats Draw() {
        mScene.Draw();
        return GetRenderer().Stats();
    }
    Bitmap Capture() {
        Draw();
        return GetRenderer().ReadPixels();
    }

    Window& GetWindow() { return mWindow; }
    Renderer& GetRenderer() { return mWindow.GetRenderer(); }

private:
    Window mWindow;
    SceneRenderer mScene{mWindow.GetRenderer()};
};

} // namespace vexa
