#pragma once

#include <deque>

#include "board/AimLine.h"
#include "platform/base/Math.h"

namespace vexa {

class Game_Normal;

/// Keeps a shot at least 7 degrees above the horizontal. The direction must not point down.
Vec2 ClampAim(Vec2 direction);

/// The line that shows where a shot would go.
class AimPreview {
public:
    explicit AimPreview(Game_Normal& game) : mGame(game) {}

    /// Up to the first wall, through any bricks, and a short way on.
    void DrawNormalLine(Vec2 start, Vec2 direction);
    /// The ball's true path over three bounces.
    void DrawGoldLine(Vec2 start, Vec2 direction);
    void Clear();

private:
    AimLine& Segment(size_t index);
    void HideFrom(size_t index);

    Game_Normal& mGame;
    std::deque<AimLine> mLines;
};

} // namespace vexa
