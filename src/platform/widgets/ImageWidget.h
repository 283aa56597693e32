#pragma once

#include "platform/render/ImageRegion.h"
#include "platform/widgets/Widget.h"

namespace vexa {

enum class Flip { None, Horizontal, Vertical, Both };
enum class Side { Left, Right, Bottom, Top };

/// What `Sprite` and `Picture` have in common: an image stretched over the rectangle, whole or filled to a level.
class ImageWidget : public Widget {
public:
    void Describe(Fields& fields) override;

    /// How much of it shows, from 0 to 1, starting at the side named by `fillFrom`.
    float Fill() const { return mFill; }
    void SetFill(float fill) { mFill = Clamp01(fill); }
    void SetFillFrom(Side side) { mFillFrom = side; }
    /// Makes it fill from the bottom like a liquid, with that many moving waves of that height on its surface.
    void SetWaves(float count, float height);

    Flip GetFlip() const { return mFlip; }
    void SetFlip(Flip flip) { mFlip = flip; }

    /// Whether it draws its image; its children show either way. Hidden, for one that another widget draws.
    void SetShown(bool shown) { mShown = shown; }

    void Draw(Painter& painter) override;
    /// The image that `Draw` stretches over the whole rectangle as one quad, flipped as it is shown, when it is drawn
    /// so: whole, unsliced and in normal blending, untinted by transparency. Shown or not.
    std::optional<ImageRegion> PlainImage();
    bool StaysInRect() const override { return true; }

protected:
    /// None when there is nothing to show.
    virtual std::optional<ImageRegion> Image() = 0;
    /// Whether it draws its whole image over its whole rectangle in normal blending, untinted by transparency.
    bool ShowsWholeImage() const;

private:
    std::optional<ImageRegion> FlippedImage();
    Rect ImageRect(const ImageRegion& image) const;
    Rect FilledPart(Rect rect) const;
    void DrawWaves(Painter& painter, const ImageRegion& image, const Rect& rect) const;

    float mFill = 1;
    Side mFillFrom = Side::Left;
    float mWaveCount = 1.5f;
    float mWaveHeight = 0;
    Flip mFlip = Flip::None;
    bool mKeepsShape = false;
    bool mAdditive = false;
    bool mKept = false;
    bool mShown = true;
};

} // namespace vexa
