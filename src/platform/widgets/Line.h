#pragma once

#include "platform/widgets/Widget.h"

#include <array>

namespace vexa {

/// A straight band between two points that fades from one colour to another. A sprite, if it has one, is stretched
/// along it, or repeated every `repeat` units.
class Line : public Widget {
public:
    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("sprite", mSprite); }

    /// Points are in the object's own space, or in the world's when the template says `world="true"`.
    Vec2 Point(int index) const { return mPoints.at(static_cast<std::size_t>(index)); }
    void SetPoint(int index, Vec2 point) { mPoints.at(static_cast<std::size_t>(index)) = point; }
    void SetPoints(Vec2 from, Vec2 to) { mPoints = {from, to}; }
    void SetWorldSpace(bool world) { mWorldSpace = world; }

    void SetColors(Color start, Color end);
    Color EndColor() const { return mEndColor.value_or(Tint()); }
    /// In the object's own units, whichever space the points are in.
    void SetThickness(float thickness) { mThickness = thickness; }

    void Draw(Painter& painter) override;

private:
    void DrawPlain(Painter& painter, Vec2 from, Vec2 to) const;
    void DrawSprite(Painter& painter, Vec2 from, Vec2 to) const;

    std::array<Vec2, 2> mPoints{};
    std::optional<Color> mEndColor;
    std::string mSprite;
    float mThickness = 8;
    float mRepeat = 0;
    bool mWorldSpace = false;
    bool mAdditive = false;
};

} // namespace vexa
