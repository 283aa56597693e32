#include "board/views/BoardPicture.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Slices.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(BoardPicture);

void BoardPicture::Take(Sprite& sprite) {
    sprite.SetShown(false);
    if (std::ranges::find(mTaken, &sprite, &Ref<Sprite>::GetIfAlive) == mTaken.end())
        mTaken.emplace_back(&sprite);
}

void BoardPicture::Draw(Painter& painter) {
    mLayers.clear();
    std::optional<Rect> bounds;
    const Affine toHere = Object().WorldTransform().Inverse();
    for (const Ref<Sprite>& sprite : mTaken) {
        if (!sprite.GetIfAlive() || !sprite->IsRunning() || sprite->SpriteName().empty())
            continue;
        const Affine spriteToHere = toHere * sprite->Object().WorldTransform();
        const Rect rect = spriteToHere.Bounds(sprite->LocalRect());
        if (spriteToHere.x.y != 0 || spriteToHere.y.x != 0 || rect.IsEmpty())
            continue;
        Color color = sprite->Tint();
        color.a *= sprite->Alpha();
        const ImageRegion& image = Painter::Image(sprite->SpriteName());
        if (IsSliced(image))
            ForEachSlice(image, rect, rect, [&](const Rect& shown, const ImageRegion& piece) {
                mLayers.push_back({piece, shown, color});
            });
        else
            mLayers.push_back({image, rect, color});
        bounds = bounds ? bounds->Union(rect) : rect;
    }
    if (!bounds)
        return;
    for (PictureLayer& layer : mLayers)
        layer.rect = {layer.rect.min - bounds->min, layer.rect.max - bounds->min};
    if (painter.Kept(mLayers, *bounds, Color{}))
        return;
    for (const PictureLayer& layer : mLayers)
        painter.Quad(layer.image, Rect{layer.rect.min + bounds->min, layer.rect.max + bounds->min}, layer.color);
}

} // namespace vexa
