#pragma once

#include "platform/base/Json.h"
#include "platform/base/RandomStream.h"

#include <vector>

namespace vexa::levels {

/// Where the board's cells lie on the canvas, as the player sees them.
struct BoardGeometry {
    float left = 0;
    float right = 0;
    float top = 0;
    float cell = 1;
    int columns = 0;
    int lines = 0;

    /// From the driver's answer to `tree Grids`.
    static BoardGeometry FromTree(const Json& tree);
};

/// A live brick, as the driver's `board` shows it.
struct SeenBrick {
    int line = 0;
    int column = 0;
    int kind = 0;
    int hp = 0;
};

/// What the player sees when it is time to aim.
struct BoardView {
    float launcherX = 0;
    float launcherY = 0;
    int balls = 0;
    std::vector<SeenBrick> bricks;

    /// From the driver's answer to `board`.
    static BoardView FromBoard(const Json& board);
};

/// Aims as a fair player would: it follows each direction with its eyes, off the walls and the bricks, and prefers
/// the volley that wears down the bricks nearest the bottom. It knows nothing the screen does not show.
class Aimer {
public:
    /// A novice aims straight at a brick of the lowest two lines, with an unsteady hand, and never banks a shot.
    explicit Aimer(std::uint64_t seed, bool isNovice = false) : mRandom(seed), mIsNovice(isNovice) {}

    /// The angle to fire at, in degrees counter-clockwise from the right.
    double Choose(const BoardGeometry& board, const BoardView& view);

private:
    double ChooseAsNovice(const BoardGeometry& board, const BoardView& view);

    RandomStream mRandom;
    bool mIsNovice = false;
};

/// The worth of a volley fired at that angle, as the aimer judges it; for tests and for the aimer itself.
double JudgeVolley(const BoardGeometry& board, const BoardView& view, double degrees);

} // namespace vexa::levels
