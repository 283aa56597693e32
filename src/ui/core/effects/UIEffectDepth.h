#pragma once

#include "platform/widgets/Widget.h"

namespace vexa {

/// An invisible widget that marks the depth at which an effect draws.
class UIEffectWidget final : public Widget {};

/// Sorts the effect on its object, a particle emitter or a line, between the widgets of its screen.
class UIEffectDepth final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Attribute("effectDepth", mDepth).Attribute("changeOnce", bChangeOnce);
    }

    /// Moves the effect to another depth. With `changeOnce`, only the first move counts.
    void OnRenderChange(int depth);

private:
    void OnCreate() override;
    /// Follows the marker, so that code which shifts a screen's widgets also shifts the effect.
    void OnAfterFrame() override { OnRenderChange(mWidget->Depth()); }

    int mDepth = 0;
    bool bChangeOnce = true;
    bool bFirst = true;
    Ref<UIEffectWidget> mWidget;
    Ref<Widget> mRender;
};

/// Reads and sets the size of the shape in which the particles on its object are born.
class ParticleSystemRect final : public Component {
public:
    /// The size it had when it was created.
    Vec2 ShapRect() const { return mBaseShapRect; }
    void SetRect(Vec2 size);

private:
    void OnCreate() override;

    Vec2 mBaseShapRect{};
};

} // namespace vexa
