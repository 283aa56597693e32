/*
 * Draws the image that a subclass supplies through Image, after flipping it, fitting it to the
 * rectangle and cutting it to the fill level. Draw chooses between a sliced picture and a row of
 * strips with a wavy top. PlainImage hands out the same flipped image, but only when a single
 * plain quad would show it.
 */
#include "platform/widgets/ImageWidget.h"

#include "platform/engine/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Slices.h"

namespace vexa {

namespace {

constexpr int kWaveStrips = 24;
constexpr double kWavesPerSecond = 0.6;

} // namespace

void ImageWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Attribute("fill", mFill).Choice("fillFrom", mFillFrom, "left right bottom top");
    fields.Attribute("waveCount", mWaveCount).Attribute("waveHeight", mWaveHeight);
    fields.Choice("flip", mFlip, "none horizontal vertical both");
    fields.Attribute("fit", mKeepsShape).Attribute("additive", mAdditive).Attribute("kept", mKept);
}

void ImageWidget::SetWaves(float count, float height) {
    mWaveCount = count;
    mWaveHeight = height;
}

void ImageWidget::Draw(Painter& painter) {
    if (!mShown)
        return;
    std::optional<ImageRegion> image = FlippedImage();
    if (!image || mFill <= 0 || LocalRect().IsEmpty())
        return;

    painter.SetBlend(mAdditive ? Blend::Additive : Blend::Normal);
    const Rect rect = ImageRect(*image);
    // Waves need a partial fill. This branch fills from the bottom whatever `fillFrom` says.
    if (mWaveHeight > 0 && mFill < 1)
        DrawWaves(painter, *image, rect);
    else
        painter.Sliced(*image, rect, FilledPart(rect), Tint(), mKept);
}

std::optional<ImageRegion> ImageWidget::PlainImage() {
    std::optional<ImageRegion> image = FlippedImage();
    if (!image || !ShowsWholeImage() || IsSliced(*image) || LocalRect().IsEmpty())
        return std::nullopt;
    return image;
}

std::optional<ImageRegion> ImageWidget::FlippedImage() {
    std::optional<ImageRegion> image = Image();
    if (image && (mFlip == Flip::Horizontal || mFlip == Flip::Both))
        image->Flip(0);
    if (image && (mFlip == Flip::Vertical || mFlip == Flip::Both))
        image->Flip(1);
    return image;
}

bool ImageWidget::ShowsWholeImage() const {
    return !mAdditive && !mKeepsShape && mFill >= 1 && Tint().a >= 1;
}

Rect ImageWidget::ImageRect(const ImageRegion& image) const {
    const Rect rect = LocalRect();
    if (!mKeepsShape)
        return rect;
    // The smaller ratio fits both axes: an image of 100 by 50 in a box of 200 by 200 has ratios 2
    // and 4, and becomes 200 by 100.
    const Vec2 scale = rect.Size() / image.size;
    const Vec2 size = image.size * std::min(scale.x, scale.y);
    // The pivot is the local origin, so the picture shrinks towards it and not towards the middle
    // of the box.
    return {-size * Pivot(), size * (1.f - Pivot())};
}

Rect ImageWidget::FilledPart(Rect rect) const {
    const int axis = mFillFrom == Side::Left || mFillFrom == Side::Right ? 0 : 1;
    // At a fill of 0.25 from the left, a rectangle 200 wide loses 150 at its right edge.
    const float hidden = rect.Size()[axis] * (1 - mFill);
    if (mFillFrom == Side::Left || mFillFrom == Side::Bottom)
        rect.max[axis] -= hidden;
    else
        rect.min[axis] += hidden;
    return rect;
}

void ImageWidget::DrawWaves(Painter& painter, const ImageRegion& image, const Rect& rect) const {
    // One unit of phase is a full turn of the sine, so the jump from 1 back to 0 does not show.
    const auto phase = static_cast<float>(std::fmod(Time::Game() * kWavesPerSecond, 1));
    const auto vertexAt = [&](float x, float y) { return Vertex{rect.min + rect.Size() * Vec2(x, y), {x, y}, Tint()}; };
    const auto surfaceAt = [&](float x) {
        // The height is measured from crest to trough. At fill 0.5, waves 20 high on a rectangle
        // 100 high move the surface between 0.4 and 0.6.
        const float swell = std::sin(Radians(360 * (x * mWaveCount + phase))) * mWaveHeight / 2;
        return vertexAt(x, Clamp01(mFill + swell / rect.Size().y));
    };
    for (int strip = 0; strip < kWaveStrips; ++strip) {
        const float left = static_cast<float>(strip) / kWaveStrips;
        const float right = static_cast<float>(strip + 1) / kWaveStrips;
        // Neighbouring strips compute their shared edge from the same x, so the surface has no
        // steps.
        painter.Quad(image, {vertexAt(left, 0), vertexAt(right, 0), surfaceAt(right), surfaceAt(left)});
    }
}

} // namespace vexa
