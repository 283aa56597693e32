#pragma once

#include "platform/engine/Component.h"

#include <optional>

namespace vexa {

class GlyphAtlas;
class Painter;

/// A point of a rectangle as fractions of its size; (0, 0) is the bottom-left corner.
struct PivotPoint {
    Vec2 fraction{0.5f, 0.5f};
};

/// "center", "left", "top-right" and so on, or "x y".
bool ParseAttribute(std::string_view text, PivotPoint& pivot);

/// The base of everything that is drawn: a rectangle round its object's origin, with a colour and a depth.
/// A bare widget draws nothing; it gives a group a size, and an alpha to fade it by.
///
/// Widgets are drawn by the depth of their nearest `Panel`, then by their own depth, then in the order of the tree.
class Widget : public Component {
public:
    static constexpr Vec2 kPivotLeft{0, 0.5f};
    static constexpr Vec2 kPivotCenter{0.5f, 0.5f};
    static constexpr Vec2 kPivotRight{1, 0.5f};

    void Describe(Fields& fields) override;

    /// The size it was given; without one, that of what it shows.
    virtual Vec2 Size() const { return mSize ? *mSize : NativeSize(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { mSize = size; }
    void SetWidth(float width) { mSize = {width, mSize ? mSize->y : Height()}; }
    void SetHeight(float height) { mSize = {mSize ? mSize->x : Width(), height}; }
    /// Makes it as large as what it shows, from now on.
    void SetNativeSize() { mSize.reset(); }

    /// Which point of the rectangle lies on the object's origin; see `PivotPoint`.
    Vec2 Pivot() const { return mPivot.fraction; }
    /// Moves the object so that the rectangle stays where it is.
    void SetPivot(Vec2 pivot);

    Rect LocalRect() const;
    /// The upright rectangle round it, in world units.
    Rect WorldRect() const { return Object().WorldTransform().Bounds(LocalRect()); }

    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    /// Multiplies what it draws. It does not reach the children, even when it is translucent.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }

    /// Dims it and everything below it.
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    /// Whether tables and scroll views measure it and what lies below it; a glow should not push its neighbours away.
    bool TakesRoom() const { return mTakesRoom; }
    void SetTakesRoom(bool takesRoom) { mTakesRoom = takesRoom; }

    /// Called for each picture in which it shows. It must not change the scene.
    virtual void Draw(Painter&) {}
    /// Called before anything of such a picture is drawn, with the pixels that a unit of its own will cover: what
    /// `Draw` will need from the graphics driver is best sent now. It must not change the scene.
    virtual void Prepare(GlyphAtlas& /*glyphs*/, float /*pixelsPerUnit*/) {}
    /// Whether it draws nothing outside its rectangle, and so can be skipped when that is out of sight.
    virtual bool StaysInRect() const { return false; }
    /// Whether it draws every point of its rectangle, upright, with nothing behind showing through: what lies under
    /// it need not be drawn. Called while drawing.
    virtual bool HidesWhatIsBehind() { return false; }

protected:
    virtual Vec2 NativeSize() const { return {}; }
    const std::optional<Vec2>& GivenSize() const { return mSize; }

private:
    std::optional<Vec2> mSize;
    PivotPoint mPivot;
    Color mTint;
    float mAlpha = 1;
    int mDepth = 0;
    bool mTakesRoom = true;
};

} // namespace vexa
