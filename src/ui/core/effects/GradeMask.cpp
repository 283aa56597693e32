/*
 * Picks a picture's mask from a list by index. GradeMask compares its level on every update, while
 * UIGradeMaskTexture changes its mask when called.
 */
#include "ui/core/effects/GradeMask.h"

namespace vexa {
namespace {

std::string MaskAt(const std::vector<std::string>& masks, int index) {
    return index >= 0 && index < std::ssize(masks) ? masks[index] : "";
}

void RequireAll(Checker& checker, const std::vector<std::string>& masks) {
    for (const std::string& mask : masks)
        checker.Require("texture", mask);
}

} // namespace

VEXA_COMPONENT(GradeMask);
VEXA_COMPONENT(GradeMaskWidget);
VEXA_COMPONENT(UIGradeMaskTexture);

void GradeMask::Check(Checker& checker) const {
    RequireAll(checker, texList);
}

void GradeMask::SetMaskTexture(int index) {
    // This runs on every update, so the mask is set only when the level differs from the last one.
    if (std::exchange(mLastLevel, index) == index)
        return;
    if (auto* picture = Object().Get<Picture>())
        picture->SetMask(MaskAt(texList, index));
}

void UIGradeMaskTexture::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields.Attribute("masks", mTexList).Cloned(mLevel);
}

void UIGradeMaskTexture::Check(Checker& checker) const {
    Picture::Check(checker);
    RequireAll(checker, mTexList);
}

void UIGradeMaskTexture::SetMaskTexIdx(int index) {
    if (index == mLevel)
        return;
    // With three masks, 3 is kept as the level, while 4 or -1 is stored as 0. MaskAt still gets
    // the index as passed, so each of these clears the mask.
    mLevel = index >= 0 && index <= std::ssize(mTexList) ? index : 0;
    SetMask(MaskAt(mTexList, index));
}

} // namespace vexa
