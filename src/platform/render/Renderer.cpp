/*
 * Gathers triangles into one batch and hands it to SDL when the texture, the clip or the blurring
 * changes, when the blend changes without premultiplied colours, and at the end of the frame.
 * `Draw` only converts vertices to pixels and stores them; `Flush` finds the driver's texture and
 * makes the draw call. The batch goes out with the clip and mapping in force at the flush, so
 * whatever changes these must flush first. A frame runs from `BeginFrame` to `EndFrame`, and only
 * then is it shown or read back.
 */
#include "platform/render/Renderer.h"

#include "platform/render/BlurLayer.h"
#include "platform/render/KeptPictures.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_hints.h>
#include <fmt/core.h>
#include <malloc.h>

namespace vexa {

namespace {

/// Shows behind everything, and beside the canvas in a window of another shape.
constexpr SDL_Color kBackdrop{0x05, 0x06, 0x1A, 0xFF};

// Source plus destination times (1 - source alpha). At alpha 0.25 the destination keeps three
// quarters; at alpha 0 it keeps all, so this one mode also adds light.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode BlendModeOf(Blend blend, bool premultiplied) {
    if (premultiplied)
        return PremultipliedBlend();
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect WholePixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The side of the texture of kept pictures: enough for every brick of a board, with room to spare.
int KeptPicturesSide(const Rect& viewport) {
    constexpr float kLargeWindow = 1100;
    return viewport.Size().y > kLargeWindow ? 2048 : 1024;
}

// The cast cuts off the fraction: 1 gives 255 and 0.5 gives 127. A factor of 256 would take 1 past
// the range of a byte.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Clamp01(channel) * 255.99f);
}

/// Drawing goes through pictures of many megabytes: decoded files, their copies for the graphics driver, the canvas
/// read back. The C library would raise the size from which it maps memory of its own to the largest freed so far, and
/// then keep every later picture in a heap that never shrinks; at a fixed size each goes back to the system when freed.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace

void Renderer::Destroyer::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Renderer::Renderer(SDL_Window& window) {
    ReturnLargeBlocksToTheSystem();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    mSdl.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!mSdl)
        throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
    // SDL refuses a custom blend mode that its driver cannot do, so the result of setting one
    // decides how colours are handled from here on.
    mPremultiplied = SDL_SetRenderDrawBlendMode(mSdl.get(), PremultipliedBlend()) == 0;
    mTextures = std::make_unique<TextureCache>(*mSdl, mPremultiplied);
    mKept = std::make_unique<KeptPictures>(*mSdl, *mTextures);
    // Comes last because a constructor that throws runs no destructor, which would leave the count
    // one too high.
    Texture::CountRenderer(1);
}

Renderer::~Renderer() {
    Texture::CountRenderer(-1);
}

Rect Renderer::FitCanvas(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y);
    // At least one pixel each way, so that a window of no size still gives a mapping that
    // `OnWholePixels` can invert.
    const Vec2 size = glm::max(glm::round(kCanvasSize * scale), Vec2(1));
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

void Renderer::BeginFrame() {
    mStats = {};
    mUploadsBeforeFrame = mTextures->UploadCount();
    glm::ivec2 output{};
    SDL_GetRendererOutputSize(mSdl.get(), &output.x, &output.y);
    mViewport = FitCanvas(output);
    mKept->Make(KeptPicturesSide(mViewport), PremultipliedBlend());
    mTextures->DropUnused();

    AimAt(mViewport);
    // Set without a flush, as `EndFrame` left no batch waiting.
    mClip = kCanvas;
    SDL_SetRenderDrawColor(mSdl.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(mSdl.get());
}

void Renderer::EndFrame() {
    SetBlurred(false);
    Flush();
    // Counted after the flush, which may itself upload a texture on its first use.
    mStats.textureUploads = mTextures->UploadCount() - mUploadsBeforeFrame;
}

void Renderer::Present() {
    SDL_RenderPresent(mSdl.get());
}

Bitmap Renderer::ReadPixels() {
    const SDL_Rect area = WholePixels(mViewport);
    Bitmap bitmap(area.w, area.h);
    if (SDL_RenderReadPixels(mSdl.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.Pitch()) != 0)
        throw std::runtime_error(fmt::format("cannot read the canvas: {}", SDL_GetError()));
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xFF000000;
    return bitmap;
}

void Renderer::Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    if (texture != mTexture || (blend != mBlend && !mPremultiplied))
        Flush();
    // Only the pointer is kept, so the texture must live until the batch is flushed.
    mTexture = texture;
    mBlend = blend;

    // Indices count from the caller's own first vertex. With 4 vertices already gathered, its
    // index 0 becomes 4.
    const int first = static_cast<int>(mVertices.size());
    for (const int index : indices)
        mIndices.push_back(first + index);
    for (const Vertex& vertex : vertices)
        mVertices.push_back(Convert(vertex, blend));
}

void Renderer::SetClip(const Rect& clip) {
    if (clip == mClip)
        return;
    Flush();
    mClip = clip;
}

void Renderer::SetBlurred(bool blurred) {
    if (blurred == mBlurring)
        return;
    // The waiting vertices are already in pixels of the old target, so they must go out before the
    // target and mapping change.
    Flush();
    mBlurring = blurred;
    if (blurred) {
        if (!mBlur)
            mBlur = std::make_unique<BlurLayer>(*mSdl);
        mBlur->Begin();
        AimAt(BlurLayer::Area());
    } else {
        mBlur->Finish(WholePixels(mViewport), BlendModeOf(Blend::Normal, mPremultiplied));
        AimAt(mViewport);
    }
}

void Renderer::Write(const Texture& texture, int x, int y, Bitmap bitmap) {
    mTextures->Write(texture, x, y, std::move(bitmap));
}

std::optional<ImageRegion> Renderer::KeptPicture(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels) {
    // A texture without a source can be rewritten later, which would leave a kept picture out of
    // date.
    const auto isStill = [](const PictureLayer& layer) {
        return layer.image.texture && layer.image.texture->HasPixels();
    };
    if (mBlurring || !mPremultiplied || pixels.x <= 0 || pixels.y <= 0 || !std::ranges::all_of(layers, isStill))
        return std::nullopt;
    return mKept->Find(layers, size, pixels);
}

Rect Renderer::OnWholePixels(const Rect& canvasRect) const {
    const Rect pixels = mCanvasToPixels.Bounds(canvasRect);
    // Corner and size are rounded apart, so a rectangle moving by fractions keeps its size in
    // pixels: 0.4 to 10.6 becomes 0 to 10, not 0 to 11 as in `WholePixels`.
    const Vec2 corner = glm::round(pixels.min);
    return mCanvasToPixels.Inverse().Bounds({corner, corner + glm::round(pixels.Size())});
}

void Renderer::Flush() {
    if (mIndices.empty())
        return;
    // Null for a damaged texture, whose batch is then dropped rather than drawn in plain colour.
    SDL_Texture* texture = mTexture ? mTextures->Find(*mTexture) : nullptr;
    const SDL_Rect clip = WholePixels(mCanvasToPixels.Bounds(mClip));
    if ((texture || !mTexture) && !SDL_RectEmpty(&clip)) {
        const SDL_BlendMode mode = BlendModeOf(mBlend, mPremultiplied);
        // SDL takes the blend mode from the texture when there is one, and from the renderer
        // otherwise.
        texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(mSdl.get(), mode);
        SDL_RenderSetClipRect(mSdl.get(), &clip);
        SDL_RenderGeometry(mSdl.get(), texture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                           static_cast<int>(mIndices.size()));
        ++mStats.drawCalls;
        mStats.triangles += static_cast<int>(mIndices.size() / 3);
    }
    mVertices.clear();
    mIndices.clear();
}

void Renderer::AimAt(const Rect& pixels) {
    const Vec2 scale = pixels.Size() / kCanvasSize;
    // Canvas y runs up and pixel y runs down, so canvas y 0 lands on the bottom edge,
    // `pixels.max.y`.
    mCanvasToPixels = {{scale.x, 0}, {0, -scale.y}, {pixels.min.x, pixels.max.y}};
}

SDL_Vertex Renderer::Convert(const Vertex& vertex, Blend blend) const {
    Color color = vertex.color;
    if (mPremultiplied) {
        // Light that is added and covers nothing is a premultiplied colour with no alpha.
        const float alpha = Clamp01(color.a);
        // Pure red at alpha 0.5 becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive, which
        // is how both blends can share a batch.
        color = {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
    }
    const Vec2 pixel = mCanvasToPixels.Point(vertex.position);
    return {{pixel.x, pixel.y},
            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
            {vertex.uv.x, vertex.uv.y}};
}

} // namespace vexa
