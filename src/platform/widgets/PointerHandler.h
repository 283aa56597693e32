#pragma once

#include "platform/base/Math.h"

namespace vexa {

class SceneObject;

/// Lets a component hear what the pointer does to the `TapArea` of its own object.
class PointerHandler {
public:
    /// The release also comes when a scroll view takes the pointer over.
    virtual void OnPress(bool /*down*/) {}
    /// After the release.
    virtual void OnClick() {}
    /// An object is selected from a press on it until a press elsewhere.
    virtual void OnSelect(bool /*selected*/) {}
    /// The pressed pointer has moved by that many canvas units.
    virtual void OnDrag(Vec2 /*delta*/) {}

protected:
    ~PointerHandler() = default;
};

/// Lets a component be dragged by every `TapArea` on or below its object; the nearest one above the area is asked.
/// Points are canvas points.
class Draggable {
public:
    virtual void OnGrab(Vec2 point, const SceneObject& pressed) = 0;
    /// Every frame while held. Answers whether it has taken the pointer over, so that the press makes no click.
    virtual bool OnHold(Vec2 point) = 0;
    virtual void OnLetGo() = 0;
    /// Away from the user is positive.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~Draggable() = default;
};

} // namespace vexa
