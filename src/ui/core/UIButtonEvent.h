#pragma once

#include "framework/sound/SoundManager.h"
#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

/// The game's button: it dips when pressed, clicks audibly, and tells a tap from a drag.
class UIButtonEvent final : public Component, public PointerHandler {
public:
    /// A release this far from the press, along either axis, is a drag.
    static constexpr float kDragDistance = 10;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("sound", AudioId); }

    /// Runs the handlers now.
    void Click() { Clicked(Object()); }

    Event<SceneObject&> Clicked;

private:
    void OnCreate() override;
    void OnPress(bool down) override;
    void OnClick() override;

    bool bClickScale = true;
    /// With the sound, the handlers wait until the dip has played.
    bool bClickPlayAudio = true;
    std::string AudioId = SoundManager::kClick;
    float mScaleTime = 0.1f;
    float mScale = 0.9f;
    Vec2 mPressPos{};
};

} // namespace vexa
