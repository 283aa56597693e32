#pragma once

#include <deque>

#include "platform/engine/Scheduler.h"
#include "platform/widgets/Widget.h"

namespace vexa {

/// A ribbon along the way its object has lately come, narrowing and fading towards the tail.
class Trail final : public Widget {
public:
    /// Forgets the way so far, as after a jump. Hiding it does the same.
    void Clear() { mPoints.clear(); }
    /// The length of the way that it shows, in world units.
    float Length() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("sprite", mSprite); }
    void Draw(Painter& painter) override;

private:
    void OnDisable() override { Clear(); }
    void OnAfterFrame() override;

    float mSeconds = 0.2f;
    float mThickness = 24;
    std::optional<Color> mEndColor;
    std::string mSprite;
    bool mAdditive = false;
    ClockReader mClock;
    /// World positions, one a frame, newest first.
    std::deque<Vec2> mPoints;
};

} // namespace vexa
