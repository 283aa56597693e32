#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// On the home page's sign-in button: a red point while today's sign-in is pending, and the calendar queued to greet
/// the player at home.
class UISignIcon final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void UpdateSignRedpoint();

private:
    void OnCreate() override;
    void OnStart() override { UpdateSignRedpoint(); }

    Ref<SceneObject> mRedPoint;
};

} // namespace vexa
