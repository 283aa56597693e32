#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

/// Turns what the pointer does to an object into events, each of which passes that object. See `PointerHandler`.
class PointerListener final : public Component, public PointerHandler {
public:
    /// The object's listener. It is added when missing, and so is a `TapArea`.
    static PointerListener& Of(SceneObject& object);

    Event<SceneObject&> Clicked;
    Event<SceneObject&, bool> Pressed;
    Event<SceneObject&, bool> Selected;
    Event<SceneObject&, Vec2> Dragged;

private:
    void OnClick() override { Clicked(Object()); }
    void OnPress(bool down) override { Pressed(Object(), down); }
    void OnSelect(bool selected) override { Selected(Object(), selected); }
    void OnDrag(Vec2 delta) override { Dragged(Object(), delta); }
};

} // namespace vexa
