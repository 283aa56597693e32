#include "platform/widgets/Line.h"

#include "platform/render/Painter.h"

namespace vexa {

VEXA_COMPONENT(Line);

namespace {

/// Keeps a line to some far-off point from filling the memory with quads.
constexpr float kMostRepeats = 512;

} // namespace

void Line::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Attribute("from", mPoints[0]).Attribute("to", mPoints[1]).Attribute("world", mWorldSpace);
    fields.Attribute("width", mThickness).Attribute("endColor", mEndColor).Attribute("additive", mAdditive);
    fields.Attribute("sprite", mSprite).Attribute("repeat", mRepeat);
}

void Line::SetColors(Color start, Color end) {
    SetTint(start);
    mEndColor = end;
}

void Line::Draw(Painter& painter) {
    const Affine toLocal = mWorldSpace ? Object().WorldTransform().Inverse() : Affine{};
    const Vec2 from = toLocal.Point(mPoints[0]);
    const Vec2 to = toLocal.Point(mPoints[1]);
    const Vec2 side = Rotated(Normalized(to - from), 90) * (mThickness / 2);
    const float repeats = mRepeat > 0 ? std::min(glm::distance(from, to) / mRepeat, kMostRepeats) : 1;

    const ImageRegion& image = Painter::Image(mSprite);
    painter.SetBlend(mAdditive ? Blend::Additive : Blend::Normal);
    for (int piece = 0; static_cast<float>(piece) < repeats; ++piece) {
        const auto vertexAt = [&](float u, float v) {
            const float t = (static_cast<float>(piece) + u) / repeats;
            return Vertex{Lerp(from, to, t) + side * (2 * v - 1), {u, v}, Lerp(Tint(), EndColor(), t)};
        };
        const float end = std::min(repeats - static_cast<float>(piece), 1.f);
        painter.Quad(image, {vertexAt(0, 0), vertexAt(end, 0), vertexAt(end, 1), vertexAt(0, 1)});
    }
}

} // namespace vexa
