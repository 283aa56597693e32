/*
 * Maps between world and canvas, and finds the camera responsible for an object. Both directions
 * use the same scale and put the camera's object at the canvas's centre, so a change to one must
 * be made to the other.
 */
#include "platform/render/Camera.h"

namespace vexa {

VEXA_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Attribute("zoom", mZoom).Attribute("onScreen", mOnScreen);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Object().WorldPosition() + (screen - kCanvasSize / 2.f) / (kDesignUnitsPerWorldUnit * mZoom);
}

Rect Camera::VisibleWorld() const {
    return {ScreenToWorld({0, 0}), ScreenToWorld(kCanvasSize)};
}

Camera* Camera::Showing(const SceneObject& object) {
    // Climbs from the object itself and looks at each scope's direct children only, so the first
    // running camera met is the nearest.
    for (const SceneObject* scope = &object; scope; scope = scope->Parent())
        for (int i = 0; i < scope->ChildCount(); ++i)
            if (Camera* camera = scope->Child(i).Get<Camera>(); camera && camera->IsRunning())
                return camera;
    return nullptr;
}

Affine Camera::ViewOf(const SceneObject& object) {
    const Camera* camera = Showing(object);
    return camera ? camera->WorldToCanvas() : View();
}

Affine Camera::View(Vec2 center, float zoom) {
    const float scale = kDesignUnitsPerWorldUnit * zoom;
    // The offset sends `center` to the middle of the canvas: center * scale cancels out.
    return {{scale, 0}, {0, scale}, kCanvasSize / 2.f - center * scale};
}

} // namespace vexa
