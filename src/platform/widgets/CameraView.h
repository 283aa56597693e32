#pragma once

#include "platform/render/Camera.h"
#include "platform/widgets/Widget.h"

namespace vexa {

/// A window onto another part of the world: it shows the middle of a camera's picture, as much as its rectangle holds.
class CameraView : public Widget {
public:
    Camera* GetCamera() const { return mCamera.GetIfAlive(); }
    void SetCamera(Camera* camera) { mCamera = camera; }

    bool StaysInRect() const override { return true; }

private:
    Ref<Camera> mCamera;
};

} // namespace vexa
