/*
 * Blurs whatever is drawn between `Begin` and `Finish` by copying it down through ever smaller
 * textures and back up with linear filtering. `Begin` leaves the largest texture as the render
 * target, and `Finish` ends with the window as the target.
 */
#include "platform/render/BlurLayer.h"

namespace vexa {

BlurLayer::BlurLayer(SDL_Renderer& renderer) : mRenderer(renderer) {
    glm::ivec2 size = Area().Size();
    for (SdlTexture& level : mLevels) {
        level.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        SDL_SetTextureScaleMode(level.get(), SDL_ScaleModeLinear);
        // The sides are thus a third, a sixth and a twelfth of the canvas's, rounded down.
        size /= 2;
    }
    SDL_GetTextureBlendMode(mLevels.front().get(), &mFreshBlend);
}

// Each picture starts from clear textures, the largest last, to catch the drawing; it halves and enlarges them as new
// ones would be.
void BlurLayer::Begin() {
    // `Finish` left the blending meant for the screen here, which would otherwise apply to the
    // first halving too.
    SDL_SetTextureBlendMode(mLevels.front().get(), mFreshBlend);
    SDL_SetRenderDrawColor(&mRenderer, 0, 0, 0, 0);
    for (auto level = mLevels.rbegin(); level != mLevels.rend(); ++level) {
        SDL_SetRenderTarget(&mRenderer, level->get());
        SDL_RenderClear(&mRenderer);
    }
}

Rect BlurLayer::Area() {
    return {{0, 0}, kCanvasSize / 3.f};
}

void BlurLayer::Finish(const SDL_Rect& viewport, SDL_BlendMode blend) {
    for (std::size_t level = 1; level < mLevels.size(); ++level)
        Copy(mLevels[level - 1].get(), mLevels[level].get());
    for (std::size_t level = mLevels.size() - 1; level > 0; --level)
        Copy(mLevels[level].get(), mLevels[level - 1].get());

    SDL_SetRenderTarget(&mRenderer, nullptr);
    // A clip rectangle still set would cut the layer off.
    SDL_RenderSetClipRect(&mRenderer, nullptr);
    SDL_SetTextureBlendMode(mLevels.front().get(), blend);
    SDL_RenderCopy(&mRenderer, mLevels.front().get(), nullptr, &viewport);
}

void BlurLayer::Copy(SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(&mRenderer, to);
    SDL_RenderCopy(&mRenderer, from, nullptr, nullptr);
}

} // namespace vexa
