#include "platform/animation/Trail.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/render/Painter.h"

namespace vexa {

VEXA_COMPONENT(Trail);

namespace {

/// A longer step than this in one frame, in world units, was a jump and leaves no ribbon.
constexpr float kLongestStep = 0.2f;

} // namespace

void Trail::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Attribute("time", mSeconds).Attribute("width", mThickness).Attribute("endColor", mEndColor);
    fields.Attribute("sprite", mSprite).Attribute("additive", mAdditive);
}

void Trail::Draw(Painter& painter) {
    painter.SetBlend(mAdditive ? Blend::Additive : Blend::Normal);
    const ImageRegion& image = Painter::Image(mSprite);
    const Affine toLocal = Object().WorldTransform().Inverse();
    const Color endColor = mEndColor.value_or(Tint().WithAlpha(0));

    for (size_t head = 0; head + 1 < mPoints.size(); ++head) {
        const Vec2 along = Normalized(toLocal.Vector(mPoints[head] - mPoints[head + 1]));
        const Vec2 across = Vec2(-along.y, along.x) * mThickness;
        const auto vertexAt = [&](size_t point, float v) {
            const float fresh = 1 - float(point) / float(mPoints.size() - 1);
            const Vec2 position = toLocal.Point(mPoints[point]) + across * fresh * (v - 0.5f);
            return Vertex{position, {fresh, v}, Lerp(endColor, Tint(), fresh)};
        };
        if (along != Vec2{})
            painter.Quad(image, {vertexAt(head + 1, 0), vertexAt(head, 0), vertexAt(head, 1), vertexAt(head + 1, 1)});
    }
}

float Trail::Length() const {
    float length = 0;
    for (size_t i = 1; i < mPoints.size(); ++i)
        length += glm::distance(mPoints[i - 1], mPoints[i]);
    return length;
}

void Trail::OnAfterFrame() {
    // A frame in which its clock stands still, as a paused game's does, leaves the ribbon as it was.
    const float step = mClock.StepOn(Object().Clock());
    if (step <= 0)
        return;
    const Vec2 position = Object().WorldPosition();
    if (!mPoints.empty() && glm::distance(position, mPoints.front()) > kLongestStep)
        Clear();
    mPoints.push_front(position);
    mPoints.resize(std::min(mPoints.size(), size_t(mSeconds / step) + 2));
}

} // namespace vexa
