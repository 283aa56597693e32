#pragma once

#include "platform/render/ImageRegion.h"

#include <array>

namespace vexa {

/// Whether an image has borders that keep their size when it is stretched.
inline bool IsSliced(const ImageRegion& image) {
    return image.sliceBottomLeft != Vec2(0) || image.sliceTopRight != Vec2(0);
}

/// How much the borders of a sliced image shrink in a rectangle. It is the same on both axes, so corners stay round.
inline float BorderScale(const ImageRegion& image, Vec2 size) {
    const Vec2 borders = image.sliceBottomLeft + image.sliceTopRight;
    float scale = 1;
    // An image sliced along one axis only, such as a pill, takes the scale of the other.
    for (const int axis : {0, 1})
        if (borders[axis] == 0)
            scale = size[axis] / image.size[axis];
    for (const int axis : {0, 1})
        if (borders[axis] * scale > size[axis])
            scale = size[axis] / borders[axis];
    return scale;
}

/// Calls `visit(shown, piece)` for each of the nine pieces of an image stretched over `rect` that lies in `visible`:
/// the part of the rectangle it covers, and the part of the image that goes there.
template <class Visit>
void ForEachSlice(const ImageRegion& image, const Rect& rect, const Rect& visible, Visit visit) {
    // The cell of a 3 x 3 grid, given the points on its diagonal.
    const auto cellOf = [](const std::array<Vec2, 4>& diagonal, std::size_t column, std::size_t row) {
        return Rect{{diagonal[column].x, diagonal[row].y}, {diagonal[column + 1].x, diagonal[row + 1].y}};
    };
    const float scale = BorderScale(image, rect.Size());
    const std::array<Vec2, 4> points{rect.min, rect.min + image.sliceBottomLeft * scale,
                                     rect.max - image.sliceTopRight * scale, rect.max};
    const std::array<Vec2, 4> fractions{Vec2(0), image.sliceBottomLeft / image.size,
                                        1.f - image.sliceTopRight / image.size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = cellOf(points, column, row);
            const Rect shown = cell.Intersection(visible);
            if (shown.IsEmpty())
                continue;
            const Rect source = cellOf(fractions, column, row);
            const auto uvAt = [&](Vec2 point) {
                return image.Uv(source.min + (point - cell.min) / cell.Size() * source.Size());
            };
            visit(shown, ImageRegion{image.texture, uvAt(shown.min), uvAt(shown.max)});
        }
    }
}

} // namespace vexa
