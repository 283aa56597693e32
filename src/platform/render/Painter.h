#pragma once

#include "platform/render/ImageRegion.h"
#include "platform/render/Renderer.h"

#include <array>
#include <string>

namespace vexa {

class GlyphAtlas;
struct TextLayout;

/// What a widget draws with. Points are in the widget's own space, and every colour is dimmed by the alpha of the
/// widget and its ancestors.
class Painter {
public:
    Painter(Renderer& renderer, GlyphAtlas& glyphs, const Affine& worldToCanvas, const Affine& localToWorld,
            float alpha);

    /// Points are world points from here on.
    void UseWorldSpace() { mToCanvas = mWorldToCanvas; }
    /// Points are those of another object's own space from here on, given its world transform.
    void UseSpaceOf(const Affine& localToWorld) { mToCanvas = mWorldToCanvas * localToWorld; }
    void SetBlend(Blend blend) { mBlend = blend; }

    /// How many pixels of the window one unit covers.
    float PixelsPerUnit() const;
    /// Whether the renderer makes the pictures that `Kept` draws; SDL's software renderer does not.
    bool KeepsPictures() const { return mRenderer.KeepsPictures(); }
    /// What everything it draws is dimmed by.
    float Alpha() const { return mAlpha; }
    /// Whether its points map to the canvas upright and unmirrored, only scaled and moved.
    bool IsUpright() const;
    /// The upright rectangle round one of its own on the canvas.
    Rect OnCanvas(const Rect& rect) const { return mToCanvas.Bounds(rect); }
    /// The nearest rectangle on whole pixels to one of the canvas, as a kept picture is drawn on.
    Rect OnWholePixels(const Rect& canvasRect) const { return mRenderer.OnWholePixels(canvasRect); }
    /// The smallest rectangle on whole pixels round a rectangle of the canvas, with a pixel to spare.
    Rect AroundOnWholePixels(const Rect& canvasRect) const;

    /// The sprite of that name; plain white for "" or an unknown name.
    static const ImageRegion& Image(const std::string& name);

    void Quad(const ImageRegion& image, const Rect& rect, Color color);
    /// The corners run counter-clockwise from the image's bottom-left.
    void Quad(const ImageRegion& image, const std::array<Vec2, 4>& corners, Color color);
    /// The same order; each `uv` is a fraction of the image, as for `ImageRegion::Uv`.
    void Quad(const ImageRegion& image, std::array<Vertex, 4> corners);
    /// Any mesh; each `uv` is a fraction of the image.
    void Triangles(const ImageRegion& image, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Stretches an image over `rect`, its slice borders keeping their shape, and shows only what lies in `visible`.
    /// One that is `kept` and shown whole is drawn as one quad from a picture that the renderer keeps for its size.
    void Sliced(const ImageRegion& image, const Rect& rect, const Rect& visible, Color color, bool kept = false);

    /// Draws images laid over one another as one quad over `rect` from a picture that the renderer keeps, each
    /// layer's rectangle counting from the bottom-left corner of `rect`. False, having drawn nothing, while there is
    /// no picture yet, and when the widget is turned other than by right angles.
    bool Kept(std::span<const PictureLayer> layers, const Rect& rect, Color color);

    /// Draws the parts of an image stretched upright over `canvasRect` that lie in `parts`: canvas rectangles, on
    /// whole pixels where a part must join another drawing seamlessly, that do not overlap.
    void Cut(const ImageRegion& image, const Rect& canvasRect, Color color, std::span<const Rect> parts);
    /// As `Kept`, but draws only the parts of the picture that lie in those canvas rectangles, as `Cut` does; only
    /// while upright. `Kept` and this draw the picture on the same pixels.
    bool Kept(std::span<const PictureLayer> layers, const Rect& rect, Color color, std::span<const Rect> parts);

    enum class Ink { Markup, Plain };
    /// Draws a text with its bottom-left corner at `corner`. `Ink::Plain` ignores the colours of its markup.
    void Text(const TextLayout& layout, Vec2 corner, Color color, Ink ink = Ink::Markup);

private:
    bool IsTurned() const { return mToCanvas.x.y != 0; }
    struct Found {
        ImageRegion picture;
        Rect snapped; ///< On the canvas, on whole pixels.
    };
    std::optional<Found> FindKept(std::span<const PictureLayer> layers, const Rect& rect);
    /// False when there is no picture to draw it from.
    bool DrawKept(const ImageRegion& image, const Rect& rect, const Rect& visible, Color color);
    /// `rect` is one piece of `whole`; only the sides they share are softened.
    void SoftenEdges(const ImageRegion& piece, const Rect& rect, const Rect& whole, Color color);
    void Place(const ImageRegion& image, Vertex& vertex) const;
    Vec2 OnPixelRow(Vec2 point) const;

    Renderer& mRenderer;
    GlyphAtlas& mGlyphs;
    Affine mWorldToCanvas;
    Affine mToCanvas;
    float mAlpha;
    Blend mBlend = Blend::Normal;
};

} // namespace vexa
