#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

/// A switch that a click turns over, showing its part "checked" or "unchecked". In a group at most one is on, and a
/// click cannot turn that one off. A group is the nearest toggles in the tree that share a `group` name.
class Toggle final : public Component, public PointerHandler {
public:
    /// Silent until the toggle has started, so a screen can set its toggles up while it is being created. In a group
    /// the old one goes off, and says so, before the new one comes on.
    Event<bool> Changed;

    bool IsOn() const { return mOn; }
    void SetOn(bool on);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { mStarted = true; }
    void OnClick() override { SetOn(!mOn || !mGroup.empty()); }

    std::vector<Toggle*> OthersInGroup() const;
    void Show() const;

    Ref<SceneObject> mChecked;
    Ref<SceneObject> mUnchecked;
    std::string mGroup;
    bool mOn = false;
    bool mStarted = false;
};

} // namespace vexa
