#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// Scales its object so that what lies below it is laid out in design units, with the design's width or its height
/// filling the screen.
class UIRoot final : public Component {
public:
    enum class Fit { Width, Height };

    Vec2 DesignSize() const { return mDesignSize; }
    Fit GetFit() const { return mFit; }
    void SetFit(Fit fit);
    /// The whole screen in design units.
    Vec2 ScreenSize() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetFit(mFit); }

    Vec2 mDesignSize = kCanvasSize;
    Fit mFit = Fit::Width;
};

} // namespace vexa
