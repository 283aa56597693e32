#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// A picture of the big bricks on the level that first has them, until the player presses it.
class UIBigBrickGuide final : public UIViewSon {
public:
    static constexpr int kLevel = 17;

    void Describe(Fields& fields) override;

    /// Written by the container before the guide starts.
    int currentLevel = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void ClickBg(SceneObject&, bool down);

    Ref<SceneObject> m_Bg;
};

} // namespace vexa
