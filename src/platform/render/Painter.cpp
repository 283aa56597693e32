#include "platform/render/Painter.h"

#include "platform/render/Atlases.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"

#include <algorithm>

namespace vexa {

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// How much the borders of a sliced image shrink in a rectangle. It is the same on both axes, so corners stay round.
float BorderScale(const ImageRegion& image, Vec2 size) {
    const Vec2 borders = image.sliceBottomLeft + image.sliceTopRight;
    float scale = 1;
    // An image sliced along one axis only, such as a pill, takes the scale of the other.
    for (const int axis : {0, 1})
        if (borders[axis] == 0)
            scale = size[axis] / image.size[axis];
    for (const int axis : {0, 1})
        if (borders[axis] * scale > size[axis])
            scale = size[axis] / borders[axis];
    return scale;
}

/// The cell of a 3 x 3 grid, given the points on its diagonal.
Rect CellOf(const std::array<Vec2, 4>& diagonal, std::size_t column, std::size_t row) {
    return {{diagonal[column].x, diagonal[row].y}, {diagonal[column + 1].x, diagonal[row + 1].y}};
}

} // namespace

Painter::Painter(Renderer& renderer, GlyphAtlas& glyphs, const Affine& worldToCanvas, const Affine& localToWorld,
                 float alpha)
    : mRenderer(renderer), mGlyphs(glyphs), mWorldToCanvas(worldToCanvas), mToCanvas(worldToCanvas * localToWorld),
      mAlpha(alpha) {}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(mToCanvas.x), glm::length(mToCanvas.y)) * mRenderer.PixelsPerUnit();
}

const ImageRegion& Painter::Image(const std::string& name) {
    static constexpr ImageRegion kWhite;
    const ImageRegion* image = name.empty() ? nullptr : Atlases::Get().Find(name);
    return image ? *image : kWhite;
}

void Painter::Quad(const ImageRegion& image, const Rect& rect, Color color) {
    Quad(image, CornersOf(rect), color);
}

void Painter::Quad(const ImageRegion& image, const std::array<Vec2, 4>& corners, Color color) {
    Quad(image, std::array<Vertex, 4>{{{corners[0], {0, 0}, color},
                                       {corners[1], {1, 0}, color},
                                       {corners[2], {1, 1}, color},
                                       {corners[3], {0, 1}, color}}});
}

void Painter::Quad(const ImageRegion& image, std::array<Vertex, 4> corners) {
    for (Vertex& corner : corners)
        Place(image, corner);
    mRenderer.Draw(image.texture, mBlend, corners, kQuadIndices);
}

void Painter::Triangles(const ImageRegion& image, std::span<const Vertex> vertices, std::span<const int> indices) {
    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    for (Vertex& vertex : placed)
        Place(image, vertex);
    mRenderer.Draw(image.texture, mBlend, placed, indices);
}

void Painter::Sliced(const ImageRegion& image, const Rect& rect, const Rect& visible, Color color) {
    const float scale = BorderScale(image, rect.Size());
    const std::array<Vec2, 4> points{rect.min, rect.min + image.sliceBottomLeft * scale,
                                     rect.max - image.sliceTopRight * scale, rect.max};
    const std::array<Vec2, 4> fractions{Vec2(0), image.sliceBottomLeft / image.size,
                                        1.f - image.sliceTopRight / image.size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = CellOf(points, column, row);
            const Rect shown = cell.Intersection(visible);
            if (shown.IsEmpty())
                continue;
            const Rect source = CellOf(fractions, column, row);
            const auto uvAt = [&](Vec2 point) {
                return image.Uv(source.min + (point - cell.min) / cell.Size() * source.Size());
            };
            const ImageRegion piece{image.texture, uvAt(shown.min), uvAt(shown.max)};
            Quad(piece, shown, color);
            if (IsTurned())
                SoftenEdges(piece, shown, rect.Intersection(visible), color);
        }
    }
}

void Painter::Text(const TextLayout& layout, Vec2 corner, Color color, Ink ink) {
    const float pixelsPerEm = layout.fontSize * PixelsPerUnit();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Entry& glyph = mGlyphs.Find(placed.glyph, pixelsPerEm);
        if (glyph.bounds.IsEmpty())
            continue;
        const Vec2 pen = OnPixelRow(corner + placed.pen);
        Quad(glyph.image, Rect{pen + glyph.bounds.min * layout.fontSize, pen + glyph.bounds.max * layout.fontSize},
             ink == Ink::Markup && placed.color ? placed.color->WithAlpha(color.a) : color);
    }
}

// Art that reaches the edge of its quad would be jagged when turned, so its outermost pixels fade out beyond it.
void Painter::SoftenEdges(const ImageRegion& piece, const Rect& rect, const Rect& whole, Color color) {
    const std::array<Vec2, 4> corners = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf({{0, 0}, {1, 1}});
    const std::array<bool, 4> outermost{rect.min.y == whole.min.y, rect.max.x == whole.max.x, rect.max.y == whole.max.y,
                                        rect.min.x == whole.min.x};
    const Color clear = color.WithAlpha(0);
    for (std::size_t from = 0; from < corners.size(); ++from) {
        if (!outermost[from])
            continue;
        const std::size_t to = (from + 1) % corners.size();
        const Vec2 out = Rotated(uvs[to] - uvs[from], -90) / PixelsPerUnit();
        Quad(piece, std::array<Vertex, 4>{{{corners[from], uvs[from], color},
                                           {corners[from] + out, uvs[from], clear},
                                           {corners[to] + out, uvs[to], clear},
                                           {corners[to], uvs[to], color}}});
    }
}

void Painter::Place(const ImageRegion& image, Vertex& vertex) const {
    vertex.position = mToCanvas.Point(vertex.position);
    vertex.uv = image.Uv(vertex.uv);
    vertex.color.a *= mAlpha;
}

// Upright text is sharpest with its baseline between two rows of pixels.
Vec2 Painter::OnPixelRow(Vec2 point) const {
    if (IsTurned() || mToCanvas.y.y == 0)
        return point;
    const float row = mToCanvas.Point(point).y * mRenderer.PixelsPerUnit();
    return {point.x, point.y + (std::round(row) - row) / (mToCanvas.y.y * mRenderer.PixelsPerUnit())};
}

} // namespace vexa
