#pragma once

#include "platform/widgets/ImageWidget.h"

namespace vexa {

/// Shows a sprite of the atlases. One that was drawn with slice borders keeps them as it is stretched.
class Sprite : public ImageWidget {
public:
    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("sprite", mName); }

    const std::string& SpriteName() const { return mName; }
    /// "" shows nothing. So does an unknown name, which is logged as an error.
    void SetSpriteName(std::string name);

protected:
    Vec2 NativeSize() const override;
    std::optional<ImageRegion> Image() override;

private:
    std::string mName;
    const ImageRegion* mImage = nullptr; ///< Looked up when first drawn.
};

} // namespace vexa
