/*
 * Draws images, sliced frames and text given in an object's local units, and passes them to the
 * renderer in canvas units. Most drawing ends in `Place`, which applies the transform, the image's
 * texture coordinates and the painter's alpha. Layered pictures first try the renderer's kept
 * ones: `Kept` returns false when there is none yet, and the caller must then draw the layers
 * itself. `Cut` and the snapping of kept pictures work on the canvas directly, after the
 * transform.
 */
#include "platform/render/Painter.h"

#include "platform/render/Atlases.h"
#include "platform/render/Slices.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"

#include <algorithm>

namespace vexa {

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The corners of a whole image, counter-clockwise from its bottom-left.
std::array<Vertex, 4> ImageCorners(const std::array<Vec2, 4>& corners, Color color) {
    // These coordinates are fractions of the image, not of its texture; `Place` converts them.
    return {{{corners[0], {0, 0}, color},
             {corners[1], {1, 0}, color},
             {corners[2], {1, 1}, color},
             {corners[3], {0, 1}, color}}};
}

} // namespace

Painter::Painter(Renderer& renderer, GlyphAtlas& glyphs, const Affine& worldToCanvas, const Affine& localToWorld,
                 float alpha)
    : mRenderer(renderer), mGlyphs(glyphs), mWorldToCanvas(worldToCanvas), mToCanvas(worldToCanvas * localToWorld),
      mAlpha(alpha) {}

float Painter::PixelsPerUnit() const {
    // The longer axis counts, so an unevenly stretched object gets enough detail: scales of 2 and
    // 3 at 1.5 pixels per unit give 4.5.
    return std::max(glm::length(mToCanvas.x), glm::length(mToCanvas.y)) * mRenderer.PixelsPerUnit();
}

const ImageRegion& Painter::Image(const std::string& name) {
    // Static, because a reference to it is returned. An empty name and an unknown one both end up
    // here.
    static constexpr ImageRegion kWhite;
    const ImageRegion* image = name.empty() ? nullptr : Atlases::Get().Find(name);
    return image ? *image : kWhite;
}

void Painter::Quad(const ImageRegion& image, const Rect& rect, Color color) {
    Quad(image, CornersOf(rect), color);
}

void Painter::Quad(const ImageRegion& image, const std::array<Vec2, 4>& corners, Color color) {
    Quad(image, ImageCorners(corners, color));
}

void Painter::Quad(const ImageRegion& image, std::array<Vertex, 4> corners) {
    // The corners are a copy of the caller's, so they can be changed in place.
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

void Painter::Sliced(const ImageRegion& image, const Rect& rect, const Rect& visible, Color color, bool kept) {
    // Falls through to drawing piece by piece until the picture has been made.
    if (kept && DrawKept(image, rect, visible, color))
        return;
    ForEachSlice(image, rect, visible, [&](const Rect& shown, const ImageRegion& piece) {
        Quad(piece, shown, color);
        if (IsTurned())
            SoftenEdges(piece, shown, rect.Intersection(visible), color);
    });
}

bool Painter::DrawKept(const ImageRegion& image, const Rect& rect, const Rect& visible, Color color) {
    // An image without slices is a single quad already, and one that is partly hidden has to be
    // cut piece by piece.
    if (!IsSliced(image) || rect.Intersection(visible) != rect)
        return false;
    std::array<PictureLayer, 9> pieces;
    std::size_t count = 0;
    // Laid out from the origin and in the default colour, so that frames of one size share a
    // picture wherever they are and whatever their tint, which is applied when the picture is
    // drawn.
    const Rect whole{{0, 0}, rect.Size()};
    ForEachSlice(image, whole, whole, [&](const Rect& shown, const ImageRegion& piece) {
        pieces[count++] = {piece, shown, Color{}};
    });
    return Kept({pieces.data(), count}, rect, color);
}

// Only upright or turned by right angles, so that the picture lies on whole pixels as its layers would.
std::optional<Painter::Found> Painter::FindKept(std::span<const PictureLayer> layers, const Rect& rect) {
    const Affine& toCanvas = mToCanvas;
    // Each axis must have a zero component. Turned by 45 degrees, both components of an axis are
    // about 0.7 and the product is not zero.
    if (toCanvas.x.x * toCanvas.x.y != 0 || toCanvas.y.x * toCanvas.y.y != 0)
        return std::nullopt;
    const Vec2 pixels =
        rect.Size() * Vec2(glm::length(toCanvas.x), glm::length(toCanvas.y)) * mRenderer.PixelsPerUnit();
    // The pixel size is rounded to whole numbers and is part of what identifies the picture, so
    // another scale on screen asks for another picture.
    const std::optional<ImageRegion> picture =
        mRenderer.KeptPicture(layers, rect.Size(), glm::ivec2(glm::round(pixels)));
    if (!picture)
        return std::nullopt;
    return Found{*picture, mRenderer.OnWholePixels(toCanvas.Bounds(rect))};
}

bool Painter::Kept(std::span<const PictureLayer> layers, const Rect& rect, Color color) {
    const std::optional<Found> found = FindKept(layers, rect);
    if (!found)
        return false;
    const Rect bounds = mToCanvas.Bounds(rect);
    std::array<Vertex, 4> corners = ImageCorners(CornersOf(rect), color);
    for (Vertex& corner : corners) {
        Place(found->picture, corner);
        // Moves each corner from its relative place in the exact bounds to the same place in the
        // snapped ones: the left edge of bounds 10.3 to 20.1 snapped to 10 to 20 goes to 10. Going
        // by the placed corners, not by those of the snapped rectangle, keeps a mirrored or
        // quarter-turned picture the right way round.
        corner.position = found->snapped.min + (corner.position - bounds.min) / bounds.Size() * found->snapped.Size();
    }
    mRenderer.Draw(found->picture.texture, mBlend, corners, kQuadIndices);
    return true;
}

bool Painter::Kept(std::span<const PictureLayer> layers, const Rect& rect, Color color, std::span<const Rect> parts) {
    // `Cut` lays the image upright on the canvas, so a mirrored or turned one would come out
    // wrong.
    if (!IsUpright())
        return false;
    const std::optional<Found> found = FindKept(layers, rect);
    if (!found)
        return false;
    Cut(found->picture, found->snapped, color, parts);
    return true;
}

bool Painter::IsUpright() const {
    return mToCanvas.x.x > 0 && mToCanvas.y.y > 0 && mToCanvas.x.y == 0 && mToCanvas.y.x == 0;
}

Rect Painter::AroundOnWholePixels(const Rect& canvasRect) const {
    // Widens the rectangle by one pixel on each side before it is aligned.
    const Vec2 pixel(1 / mRenderer.PixelsPerUnit());
    return mRenderer.OnWholePixels({canvasRect.min - pixel, canvasRect.max + pixel});
}

// The corners of each part take the texture coordinates that the whole quad gives them, so the pixels are those the
// whole quad would have drawn there.
void Painter::Cut(const ImageRegion& image, const Rect& canvasRect, Color color, std::span<const Rect> parts) {
    // These corners are in canvas units already and do not pass through `Place`, so the painter's
    // alpha is applied here, once for all the parts.
    color.a *= mAlpha;
    for (const Rect& part : parts) {
        const Rect shown = part.Intersection(canvasRect);
        if (shown.IsEmpty())
            continue;
        std::array<Vertex, 4> corners{};
        const std::array<Vec2, 4> points = CornersOf(shown);
        // A part that starts halfway along the quad gets the fraction 0.5, and so the middle of
        // the image.
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = {points[i], image.Uv((points[i] - canvasRect.min) / canvasRect.Size()), color};
        mRenderer.Draw(image.texture, mBlend, corners, kQuadIndices);
    }
}

void Painter::Text(const TextLayout& layout, Vec2 corner, Color color, Ink ink) {
    // Glyphs are looked up by their size in real pixels, so scaling the object changes which are
    // asked for.
    const float pixelsPerEm = layout.fontSize * PixelsPerUnit();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Entry& glyph = mGlyphs.Find(placed.glyph, pixelsPerEm);
        // Each glyph carries its own pen position, so skipping one does not shift the rest.
        if (glyph.bounds.IsEmpty())
            continue;
        const Vec2 pen = OnPixelRow(corner + placed.pen);
        // Markup replaces the colour but takes the caller's alpha, so coloured words fade along
        // with the others.
        Quad(glyph.image, Rect{pen + glyph.bounds.min * layout.fontSize, pen + glyph.bounds.max * layout.fontSize},
             ink == Ink::Markup && placed.color ? placed.color->WithAlpha(color.a) : color);
    }
}

// Art that reaches the edge of its quad would be jagged when turned, so its outermost pixels fade out beyond it.
void Painter::SoftenEdges(const ImageRegion& piece, const Rect& rect, const Rect& whole, Color color) {
    const std::array<Vec2, 4> corners = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf({{0, 0}, {1, 1}});
    // In the order of the edges that start at each corner: bottom, right, top, left. Edges between
    // two pieces are left out, since a fringe there would overlap the neighbour.
    const std::array<bool, 4> outermost{rect.min.y == whole.min.y, rect.max.x == whole.max.x, rect.max.y == whole.max.y,
                                        rect.min.x == whole.min.x};
    const Color clear = color.WithAlpha(0);
    for (std::size_t from = 0; from < corners.size(); ++from) {
        if (!outermost[from])
            continue;
        const std::size_t to = (from + 1) % corners.size();
        // The corners run counter-clockwise, so a turn by -90 degrees points outwards: the bottom
        // edge (1, 0) gives (0, -1). Dividing makes it one pixel long, or 0.5 units at 2 pixels
        // per unit.
        const Vec2 out = Rotated(uvs[to] - uvs[from], -90) / PixelsPerUnit();
        Quad(piece, std::array<Vertex, 4>{{{corners[from], uvs[from], color},
                                           {corners[from] + out, uvs[from], clear},
                                           {corners[to] + out, uvs[to], clear},
                                           {corners[to], uvs[to], color}}});
    }
}

// Changes the vertex for good, so it must run exactly once for each; a second call would transform
// it and fade it again.
void Painter::Place(const ImageRegion& image, Vertex& vertex) const {
    vertex.position = mToCanvas.Point(vertex.position);
    vertex.uv = image.Uv(vertex.uv);
    vertex.color.a *= mAlpha;
}

// Upright text is sharpest with its baseline between two rows of pixels.
Vec2 Painter::OnPixelRow(Vec2 point) const {
    // A y scale of zero would be divided by below.
    if (IsTurned() || mToCanvas.y.y == 0)
        return point;
    const float row = mToCanvas.Point(point).y * mRenderer.PixelsPerUnit();
    // The shift is found in pixels and turned back into local units: a row of 10.3 moves by -0.3
    // pixels, which at a scale of 2 and 1.5 pixels per unit is -0.1.
    return {point.x, point.y + (std::round(row) - row) / (mToCanvas.y.y * mRenderer.PixelsPerUnit())};
}

} // namespace vexa
