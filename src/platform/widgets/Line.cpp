/*
 * Draws a band between two points as quads in the object's own space. Draw converts world points
 * first, then hands over to DrawPlain, which softens the edges, or to DrawSprite, which lays an
 * image along the band. Both blend from the tint to EndColor along the length.
 */
#include "platform/widgets/Line.h"

#include "platform/render/Painter.h"

namespace vexa {

VEXA_COMPONENT(Line);

namespace {

/// Keeps a line to some far-off point from filling the memory with quads.
constexpr float kMostRepeats = 512;

Vec2 SideOf(Vec2 from, Vec2 to) {
    return Rotated(Normalized(to - from), 90);
}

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
    // Equal points give no direction to normalise, and DrawPlain divides by the pixel scale.
    if (from == to || painter.PixelsPerUnit() == 0)
        return;
    painter.SetBlend(mAdditive ? Blend::Additive : Blend::Normal);
    if (mSprite.empty())
        DrawPlain(painter, from, to);
    else
        DrawSprite(painter, from, to);
}

// Each edge fades out over one pixel; a bare quad would be jagged.
void Line::DrawPlain(Painter& painter, Vec2 from, Vec2 to) const {
    const Vec2 side = SideOf(from, to);
    const float pixel = 1 / painter.PixelsPerUnit();
    // With thickness 8 at 2 pixels per unit, pixel is 0.5 and core is 3.75. The fade runs from
    // 3.75 to 4.25, so its middle lies on the nominal edge at 4. A line thinner than a pixel has
    // core 0 and consists of the two fades alone.
    const float core = std::max(mThickness - pixel, 0.f) / 2;
    const auto vertexAt = [&](float along, float across) {
        const Color color = Lerp(Tint(), EndColor(), along);
        // The inner edges are passed as exactly `core`, so they stay solid and only the outermost
        // vertices become transparent.
        return Vertex{Lerp(from, to, along) + side * across, {}, std::abs(across) > core ? color.WithAlpha(0) : color};
    };
    for (const auto& [low, high] : {std::pair{-core - pixel, -core}, {-core, core}, {core, core + pixel}})
        painter.Quad({}, {vertexAt(0, low), vertexAt(1, low), vertexAt(1, high), vertexAt(0, high)});
}

void Line::DrawSprite(Painter& painter, Vec2 from, Vec2 to) const {
    const ImageRegion& image = Painter::Image(mSprite);
    const Vec2 side = SideOf(from, to) * mThickness;
    // The cap lengthens the pieces and does not cut the line short: 10240 units with a repeat of
    // 10 would need 1024 pieces, and get 512 of 20 units each.
    const float repeats = mRepeat > 0 ? std::min(glm::distance(from, to) / mRepeat, kMostRepeats) : 1;
    for (int piece = 0; static_cast<float>(piece) < repeats; ++piece) {
        const auto vertexAt = [&](float u, float v) {
            const float along = (static_cast<float>(piece) + u) / repeats;
            return Vertex{Lerp(from, to, along) + side * (v - 0.5f), {u, v}, Lerp(Tint(), EndColor(), along)};
        };
        // The last piece may be partial. With 2.5 repeats, piece 2 stops at u = 0.5, where `along`
        // is (2 + 0.5) / 2.5 = 1, the end of the line.
        const float end = std::min(repeats - static_cast<float>(piece), 1.f);
        painter.Quad(image, {vertexAt(0, 0), vertexAt(end, 0), vertexAt(end, 1), vertexAt(0, 1)});
    }
}

} // namespace vexa
