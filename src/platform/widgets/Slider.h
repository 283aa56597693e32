#pragma once

#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/ProgressBar.h"

namespace vexa {

/// A bar whose value the player sets, by dragging the thumb or by pressing the track. A press always raises
/// `ValueChanged`, even when it moves nothing.
class Slider final : public ProgressBar, public Draggable {
public:
    /// The player has let go.
    Event<> DragFinished;

private:
    void OnCreate() override;
    void OnGrab(Vec2 point, const SceneObject& pressed) override;
    bool OnHold(Vec2 point) override;
    void OnLetGo() override { DragFinished(); }

    float ValueUnder(Vec2 screenPoint) const;

    /// Keeps a thumb that was taken off centre from jumping.
    float mGrip = 0;
    Vec2 mPointer{};
};

} // namespace vexa
