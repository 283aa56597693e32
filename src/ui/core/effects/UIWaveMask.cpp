/*
 * Turns a level from 0 to 1 into the fill of an image, with offsets for the mask and without them
 * for the texture.
 */
#include "ui/core/effects/UIWaveMask.h"

#include <algorithm>

namespace vexa {

VEXA_COMPONENT(UIWaveMask);
VEXA_COMPONENT(UIWaveMaskTexture);

void UIWaveMask::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields.Attribute("slide", mSlide).Attribute("upOffset", up_offset).Attribute("downOffset", down_offset);
}

void UIWaveMask::Apply() {
    SetFillFrom(Side::Bottom);
    // With offsets of 0.2 and 0.8, a level of 0 still shows 0.2 of the picture, and a level of
    // 0.25 shows 0.35.
    SetFill(Lerp(down_offset, up_offset, mSlide));
}

void UIWaveMask::SetFreq(float frequency) {
    constexpr float kHighest = 10;
    bubble_freq = std::clamp(frequency, 0.f, kHighest);
}

void UIWaveMaskTexture::SetSlide(float level) {
    mSlide = Clamp01(level);
    if (auto* image = Object().GetInTree<ImageWidget>())
        image->SetFill(mSlide);
}

} // namespace vexa
