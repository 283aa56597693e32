#pragma once

#include "platform/engine/Engine.h"
#include "platform/widgets/TapArea.h"

namespace vexa {

/// Hands the pointer, which is the left mouse button or the first finger down, to the topmost `TapArea` under it.
/// It runs after the components' updates, so a game that asks whether a release was over a button still finds the
/// button there, even if the click is about to close it.
class PointerRouter final : public EngineService {
public:
    /// How far, in canvas units, a pressed pointer may stray and still be a tap.
    static constexpr float kTapSlack = 16;

    static PointerRouter& Get() { return Engine::Service<PointerRouter>(); }

    /// The topmost area on those layers at a canvas point; none when there is none.
    static TapArea* HitTest(Vec2 screenPoint, LayerMask layers = LayerMask::All());

    /// Moves the selection, which is also the keyboard's focus; none clears it.
    static void Select(SceneObject* object);

private:
    friend class TapArea;

    void Add(TapArea& area);
    void OnFrameUpdate() override;

    void FollowFingers();
    void FollowMouse();
    void Press(Vec2 point);
    void Hold(Vec2 point);
    void Lift(Vec2 point);
    void EndGesture();
    void ReleaseTarget();

    std::vector<Ref<TapArea>> mAreas;
    Ref<SceneObject> mSelected;

    // The gesture under way.
    bool mIsDown = false;
    std::optional<int> mFinger;
    Ref<TapArea> mPressed;
    Ref<Component> mDragged;
    Vec2 mPressPoint{};
    Vec2 mLastPoint{};
};

} // namespace vexa
