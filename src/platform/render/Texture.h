#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Asset.h"
#include "platform/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace vexa {

/// A picture that can be drawn. A run that draws nothing never decodes one. While a renderer exists, a picture read
/// from a file starts decoding on a thread of its own as it loads, so that its first drawing need not wait for it.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static constexpr const char* kExtension = ".png";
    using Source = std::function<Bitmap()>;

    /// Without a source the texture starts undefined and is filled through `Renderer::Write`.
    Texture(int width, int height, Source source = {});

    static std::shared_ptr<Texture> FromBytes(std::string bytes, const std::string& path);
    /// The part of a picture that a mask lets through.
    static std::shared_ptr<Texture> Masked(std::shared_ptr<const Texture> picture, std::shared_ptr<const Texture> mask);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return Vec2(mWidth, mHeight); }

    /// Renderers count themselves in and out.
    static void CountRenderer(int change);

    bool HasPixels() const { return mSource != nullptr; }
    Bitmap Pixels() const { return mSource(); }

    /// Whether every pixel is known to be fully opaque: false until its pixels have gone to the graphics driver.
    bool IsOpaque() const { return mOpaque; }
    /// For whoever sends its pixels to the graphics driver.
    void NoteOpaque(bool opaque) const { mOpaque = opaque; }

private:
    int mWidth;
    int mHeight;
    Source mSource;
    mutable bool mOpaque = false;
};

} // namespace vexa
