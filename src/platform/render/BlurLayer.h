#pragma once

#include "platform/render/TextureCache.h"

#include <array>

namespace vexa {

/// Catches drawing in a small texture and lays it over the screen out of focus. Halving a picture a few times and
/// enlarging it again blurs it with no shader.
class BlurLayer {
public:
    /// Makes the textures, which serve every frame after.
    explicit BlurLayer(SDL_Renderer& renderer);

    /// Redirects the renderer's drawing to this layer, cleared.
    void Begin();

    /// The pixels that stand for the canvas while the layer catches the drawing.
    static Rect Area();

    /// Gives the renderer its screen back and draws the layer on it.
    void Finish(const SDL_Rect& viewport, SDL_BlendMode blend);

private:
    void Copy(SDL_Texture* from, SDL_Texture* to);

    SDL_Renderer& mRenderer;
    std::array<SdlTexture, 3> mLevels;
    SDL_BlendMode mFreshBlend = SDL_BLENDMODE_NONE; ///< `Finish` changes the largest level's.
};

} // namespace vexa
