#pragma once

#include "platform/base/Math.h"

#include <utility>

namespace vexa {

class Texture;

/// A sprite, or a whole texture, ready to be drawn. The default one is plain white.
struct ImageRegion {
    const Texture* texture = nullptr;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
    Vec2 size{1, 1};        ///< As it was drawn, in design units.
    Vec2 sliceBottomLeft{}; ///< The borders that keep their size when the image is stretched.
    Vec2 sliceTopRight{};

    /// The texture coordinates of a point of the image, (0, 0) being its bottom-left corner and (1, 1) its top-right.
    Vec2 Uv(Vec2 fraction) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * fraction; }

    /// Mirrors the image left to right (axis 0) or top to bottom (axis 1).
    void Flip(int axis) {
        std::swap(uvBottomLeft[axis], uvTopRight[axis]);
        std::swap(sliceBottomLeft[axis], sliceTopRight[axis]);
    }
};

} // namespace vexa
