#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// A view of the world, centred on its object. It shows everything under its object's parent, except what has a
/// nearer camera; so shaking the board's camera moves the board and leaves the screens still.
/// Cameras do not decide what covers what: panel depths do, across the whole scene.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    /// Screen points are canvas points, origin bottom-left.
    Vec2 WorldToScreen(Vec2 world) const { return WorldToCanvas().Point(world); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    Affine WorldToCanvas() const { return View(Object().WorldPosition(), mZoom); }
    /// The part of the world that fills the canvas.
    Rect VisibleWorld() const;

    /// False for a camera whose picture appears only through a `CameraView`.
    bool IsOnScreen() const { return mOnScreen; }

    /// The camera that shows an object; none when there is none.
    static Camera* Showing(const SceneObject& object);
    /// How that camera maps the world to the canvas. Without one, the world's origin is the canvas's centre.
    static Affine ViewOf(const SceneObject& object);
    static Affine View(Vec2 center = {}, float zoom = 1);

private:
    float mZoom = 1;
    bool mOnScreen = true;
};

} // namespace vexa
