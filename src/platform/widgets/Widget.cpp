/*
 * Holds what widgets share: their attributes, and a rectangle placed round the origin by the
 * pivot.
 */
#include "platform/widgets/Widget.h"

namespace vexa {

VEXA_COMPONENT(Widget);

bool ParseAttribute(std::string_view text, PivotPoint& pivot) {
    static constexpr std::pair<std::string_view, Vec2> kNamed[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [name, fraction] : kNamed) {
        if (name == text) {
            pivot.fraction = fraction;
            return true;
        }
    }
    // Text that matches no name is read as two numbers.
    return ParseAttribute(text, pivot.fraction);
}

void Widget::Describe(Fields& fields) {
    fields.Attribute("size", mSize).Attribute("pivot", mPivot).Attribute("depth", mDepth);
    fields.Attribute("color", mTint).Attribute("alpha", mAlpha).Attribute("takesRoom", mTakesRoom);
}

void Widget::SetPivot(Vec2 pivot) {
    SceneObject& object = Object();
    // Moving the pivot from 0.5 to 1 across a width of 100 shifts the origin by 50. The shift is
    // scaled and then turned, as the position is in the parent's space.
    const Vec2 shift = (pivot - std::exchange(mPivot.fraction, pivot)) * Size();
    object.SetLocalPosition(object.LocalPosition() + Rotated(shift * object.LocalScale(), object.LocalAngle()));
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with pivot 0.25 spans -25 to 75.
    return {-size * Pivot(), size * (1.f - Pivot())};
}

} // namespace vexa
