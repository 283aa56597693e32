/*
 * Serves a named atlas image through a cached region pointer: changing the name drops the pointer,
 * and the next call of `Image` looks it up again.
 */
#include "platform/widgets/Sprite.h"

#include "platform/render/Atlases.h"

namespace vexa {

VEXA_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields.Attribute("sprite", mName);
}

void Sprite::SetSpriteName(std::string name) {
    if (name == mName)
        return;
    mName = std::move(name);
    mImage = nullptr;
    if (!mName.empty() && !Atlases::Get().SizeOf(mName))
        Log::Error("{}: there is no sprite '{}'", Object().Path(), mName);
}

Vec2 Sprite::NativeSize() const {
    // Before the first lookup the size comes from the atlases by name; an unknown name counts as
    // zero size.
    if (mImage)
        return mImage->size;
    return mName.empty() ? Vec2{} : Atlases::Get().SizeOf(mName).value_or(Vec2{});
}

std::optional<ImageRegion> Sprite::Image() {
    // A lookup that finds nothing leaves the pointer null, so the next call tries again.
    if (!mImage && !mName.empty())
        mImage = Atlases::Get().Find(mName);
    return mImage ? std::optional(*mImage) : std::nullopt;
}

} // namespace vexa
