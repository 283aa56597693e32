#pragma once

#include "platform/widgets/ImageWidget.h"

namespace vexa {

class Texture;

/// Shows a stand-alone texture, such as a background.
class Picture : public ImageWidget {
public:
    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

    /// The asset path it was given; empty when it was handed a texture instead.
    const std::string& TexturePath() const { return mPath; }
    const std::shared_ptr<Texture>& GetTexture() const;
    /// "" or null shows nothing.
    void SetTexture(std::string path);
    void SetTexture(std::shared_ptr<Texture> texture);

    /// Shows only what the alpha of another texture lets through; "" shows all.
    void SetMask(std::string path);

    bool HidesWhatIsBehind() override;

protected:
    Vec2 NativeSize() const override;
    std::optional<ImageRegion> Image() override;

private:
    std::string mPath;
    std::string mMaskPath;
    mutable std::optional<std::shared_ptr<Texture>> mTexture; ///< Loaded when first needed.
    std::shared_ptr<Texture> mShown;                          ///< The texture with the mask applied.
};

} // namespace vexa
