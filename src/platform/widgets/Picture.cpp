/*
 * Shows one texture, loaded from its path when first needed and cut by an optional mask.
 * GetTexture keeps the loaded texture, Image builds the shown one from it and keeps that in turn,
 * and a new texture or mask resets the shown one so that the next Image builds it again.
 */
#include "platform/widgets/Picture.h"

#include "platform/render/Atlases.h"
#include "platform/render/Texture.h"

namespace vexa {

VEXA_COMPONENT(Picture);

void Picture::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields.Attribute("texture", mPath).Attribute("mask", mMaskPath).Cloned(mTexture);
}

void Picture::Check(Checker& checker) const {
    checker.Require("texture", mPath);
    checker.Require("texture", mMaskPath);
}

const std::shared_ptr<Texture>& Picture::GetTexture() const {
    // An empty optional means not loaded yet; a null pointer inside it is a load that gave nothing
    // and is not tried again.
    if (!mTexture)
        mTexture = Atlases::Get().LoadTexture(mPath);
    return *mTexture;
}

void Picture::SetTexture(std::string path) {
    // This overload clears mPath, so the path is stored after it.
    SetTexture(Atlases::Get().LoadTexture(path));
    mPath = std::move(path);
}

void Picture::SetTexture(std::shared_ptr<Texture> texture) {
    mPath.clear();
    mTexture = std::move(texture);
    mShown.reset();
}

void Picture::SetMask(std::string path) {
    mMaskPath = std::move(path);
    mShown.reset();
}

bool Picture::HidesWhatIsBehind() {
    const std::optional<ImageRegion> image = Image();
    return image && image->texture->IsOpaque() && ShowsWholeImage();
}

Vec2 Picture::NativeSize() const {
    return GetTexture() ? GetTexture()->Size() : Vec2{};
}

std::optional<ImageRegion> Picture::Image() {
    if (!GetTexture())
        return std::nullopt;
    if (!mShown) {
        const std::shared_ptr<Texture> mask = Atlases::Get().LoadTexture(mMaskPath);
        mShown = mask ? Texture::Masked(GetTexture(), mask) : GetTexture();
    }
    return ImageRegion{.texture = mShown.get(), .size = mShown->Size()};
}

} // namespace vexa
