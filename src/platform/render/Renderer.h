#pragma once

#include "platform/base/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/ImageRegion.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace vexa {

class BlurLayer;
class KeptPictures;
class Texture;
class TextureCache;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// One image of a kept picture, over a rectangle of the picture's own space (y up, from its bottom-left corner).
struct PictureLayer {
    ImageRegion image;
    Rect rect;
    Color color;
};

/// What a frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int textureUploads = 0;
};

/// Draws triangles on the canvas, which it fits into a window. Triangles that follow one another with the same texture
/// and clip go out in one draw call; colours are premultiplied, so glow needs no call of its own.
class Renderer {
public:
    static constexpr Rect kCanvas{{0, 0}, kCanvasSize};

    /// Throws when the window cannot be drawn to.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    /// The largest area of the canvas's shape that fits in the middle of a window, on whole pixels.
    static Rect FitCanvas(Vec2 windowSize);

    void BeginFrame();
    void EndFrame();
    /// Either may follow `EndFrame`.
    void Present();
    Bitmap ReadPixels();

    /// Positions and clips are canvas points. Without a texture the triangles are plain colour.
    void Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices);
    void SetClip(const Rect& clip);
    /// What is drawn while this is on comes out blurred.
    void SetBlurred(bool blurred);

    /// Fills part of a texture that has no pixels of its own; x and y count from its top-left corner.
    void Write(const Texture& texture, int x, int y, Bitmap bitmap);

    /// Images laid over one another, in that order, over `size` units and `pixels` pixels, as one picture made once
    /// and kept: for the many small sliced images of a board, and the layers under it. None until it has been asked
    /// for in two pictures running, while drawing is blurred, for a texture filled through `Write`, and with SDL's
    /// software renderer.
    std::optional<ImageRegion> KeptPicture(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels);
    /// SDL's software renderer keeps no pictures: it draws every layer as it is.
    bool KeepsPictures() const { return mPremultiplied; }
    /// The nearest rectangle whose corners and size are whole pixels, in canvas points.
    Rect OnWholePixels(const Rect& canvasRect) const;

    float PixelsPerUnit() const { return mViewport.Size().y / kCanvasSize.y; }
    const FrameStats& Stats() const { return mStats; }

private:
    struct Destroyer {
        void operator()(SDL_Renderer* renderer) const;
    };

    void Flush();
    void AimAt(const Rect& pixels);
    SDL_Vertex Convert(const Vertex& vertex, Blend blend) const;

    std::unique_ptr<SDL_Renderer, Destroyer> mSdl;
    bool mPremultiplied = false; ///< SDL's software renderer, the last resort, knows only straight alpha.
    std::unique_ptr<TextureCache> mTextures;
    std::unique_ptr<KeptPictures> mKept;
    std::unique_ptr<BlurLayer> mBlur; ///< Made when drawing is first blurred, and kept with its textures.
    bool mBlurring = false;

    Rect mViewport;
    Affine mCanvasToPixels;
    FrameStats mStats;
    int mUploadsBeforeFrame = 0;

    // The batch being gathered.
    const Texture* mTexture = nullptr;
    Blend mBlend = Blend::Normal;
    Rect mClip = kCanvas;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

} // namespace vexa
