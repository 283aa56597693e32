#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/widgets/Widget.h"

namespace vexa {

class Sprite;

/// Draws the board's frame, its loss line and its cells as one picture, made once for the board's layout: each of them
/// is a layer as large as the board, and the CPU's OpenGL pays for every pixel of every layer. The sprites it takes
/// keep their places, sizes and children; only their own images are drawn here instead, over one another in the order
/// taken. Only sprites upright in the picture's space.
class BoardPicture final : public Widget {
public:
    /// The sprite draws its image here from now on.
    void Take(Sprite& sprite);

    void Draw(Painter& painter) override;

private:
    std::vector<Ref<Sprite>> mTaken;
    std::vector<PictureLayer> mLayers; ///< Kept between pictures for their room.
};

} // namespace vexa
