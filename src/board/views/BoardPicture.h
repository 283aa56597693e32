#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/widgets/Widget.h"

namespace vexa {

class ParticleEmitter;
class Picture;
class Sprite;

/// Draws the board's frame, its loss line and its cells as one picture, made once for the board's layout: each of them
/// is a layer as large as the board, and the CPU's OpenGL pays for every pixel of every layer. The sprites it takes
/// keep their places, sizes and children; only their own images are drawn here instead, over one another in the order
/// taken. Only sprites upright in the picture's space.
class BoardPicture final : public Widget {
public:
    /// The sprite draws its image here from now on.
    void Take(Sprite& sprite);
    /// Lays the board over an opaque sky of its panel, so that the sky where the board covers it and the board are
    /// drawn as one opaque picture, at the sky's depth, and the sky's pixels under the board cost nothing. Particles
    /// that lie between the two still show under the board: where one crosses it, the sky is drawn there again before
    /// it and the board after it. Nothing is laid over a sky with anything else between it and the board.
    void LayOver(Picture& sky);

    void Draw(Painter& painter) override;

private:
    friend class SkyUnderBoard;

    /// The layers of the taken sprites, from the bottom-left corner of what they cover, which it returns.
    std::optional<Rect> Gather();
    /// Draws the sky, and the board over it; false, having drawn nothing, when the two cannot be one picture.
    bool DrawUnder(Painter& skyPainter, Picture& sky);

    std::vector<Ref<Sprite>> mTaken;
    std::vector<PictureLayer> mLayers;  ///< Kept between pictures for their room.
    std::vector<PictureLayer> mOverSky; ///< The part of the sky under the board, then the board's layers.
    std::vector<Ref<ParticleEmitter>> mBetween;
    std::vector<Rect> mWorldRects;
    Rect mBounds;
    Rect mBoardOnCanvas; ///< Where the picture over the sky lies, on whole pixels.
    /// Where the board's layers are drawn in the picture over the sky, on the canvas: where particles cross it.
    std::vector<Rect> mCrossings;
    std::int64_t mFrameOverSky = -1;  ///< The frame whose picture has the board drawn over the sky already.
    std::int64_t mFrameInLayers = -1; ///< The frame whose picture waits for the one over the sky to be made.
};

} // namespace vexa
