/*
 * Chooses the angle of the next shot from the driver's answers. The object tree gives the edges
 * and cell size of the grid, and the board answer gives the launcher, the balls and the bricks.
 * The skilled aimer flies simulated balls at many angles, scores what they hit and takes one of
 * the best; the novice points roughly at a low brick. The y axis points up while lines count from
 * 1 at the top, so a higher line number is nearer the launcher.
 */
#include "levels/bot/Aim.h"

#include "config/BlockKinds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace vexa::levels {
namespace {

/// The driver's aim can turn between these, in degrees.
constexpr double kLowestAngle = 8;
constexpr double kHighestAngle = 172;
// From 8 degrees this gives 110 angles, the last of them 171.5.
constexpr double kAngleStep = 1.5;
/// The eye follows at most so many balls of a volley, and each for at most so many hits.
constexpr int kBallsFollowed = 30;
constexpr int kHitsFollowed = 3;
constexpr int kStepsPerCell = 8;
// At eight steps to a cell this is 500 cells of flight, which ends a ball that neither comes down
// nor hits enough.
constexpr int kMostSteps = 4000;
/// What a volley is worth: each hit, more for low bricks; a brick broken; a ball gathered.
constexpr double kBreakWorth = 4;
constexpr double kGatherWorth = 6;
/// The best few directions, of which one is taken with a little shake of the hand.
constexpr int kFavourites = 3;
constexpr float kShake = 1.0f;
constexpr float kNoviceShake = 10.0f;

/// Balls fly through these: pick-ups and the cells that carry balls elsewhere.
bool IsPassable(int kind) {
    using enum BlockType;
    return IsAnyOf(static_cast<BlockType>(kind), {None, AddBall, Scatter, Prism, Gold, SendIn, SendOut, Gem, Gift});
}

/// Low bricks are the danger, so hits there count for more.
double LineWorth(const BoardGeometry& board, int line) {
    const double depth = static_cast<double>(line) / std::max(board.lines, 1);
    return 1 + 4 * depth * depth;
}

struct Spot {
    int line = 0;
    int column = 0;
    auto operator<=>(const Spot&) const = default; // NOLINT(modernize-use-nullptr): a false report on "= default"
};

// One simulated volley. Its balls share the bricks, whose hit points fall as the volley goes on,
// so a later ball flies through what an earlier one broke. It must start afresh for each angle
// judged, and the board must outlive it.
struct Volley {
    const BoardGeometry& board;
    float launcherY;
    std::map<Spot, SeenBrick> bricks;
    std::set<Spot> gathered;
    double worth = 0;

    Spot CellAt(float x, float y) const {
        return {static_cast<int>(std::floor((board.top - y) / board.cell)) + 1,
                static_cast<int>(std::floor((x - board.left) / board.cell)) + 1};
    }

    /// Follows one ball until it comes back down or has hit enough.
    void Follow(float x, float y, float dx, float dy) {
        const float step = board.cell / kStepsPerCell;
        int hits = 0;
        for (int i = 0; i < kMostSteps && hits < kHitsFollowed; ++i) {
            const Spot from = CellAt(x, y);
            x += dx * step;
            y += dy * step;
            // Side walls and ceiling mirror the ball and put it back on the edge, so it cannot
            // leave the grid there.
            if (x < board.left || x > board.right) {
                dx = -dx;
                x = std::clamp(x, board.left, board.right);
            }
            if (y > board.top) {
                dy = -dy;
                y = board.top;
            }
            if (y < launcherY)
                return;
            const Spot to = CellAt(x, y);
            const auto brick = bricks.find(to);
            if (brick == bricks.end())
                continue;
            if (IsPassable(brick->second.kind)) {
                // The set is shared by the whole volley, so a pick-up earns its worth once,
                // however many balls pass it.
                if (brick->second.kind == static_cast<int>(BlockType::AddBall) && gathered.insert(to).second)
                    worth += kGatherWorth;
                continue;
            }
            ++hits;
            // This may erase the entry, so the iterator must not be used afterwards.
            Hit(brick);
            // The border that was crossed decides the bounce: a new column turns the ball
            // sideways, a new line turns it up or down, and a corner does both.
            if (to.column != from.column)
                dx = -dx;
            if (to.line != from.line)
                dy = -dy;
            x -= dx * step;
            y -= dy * step;
            if (to.column == from.column && to.line == from.line) { // Started inside: leave the way it came.
                dx = -dx;
                dy = -dy;
            }
        }
    }

    void Hit(std::map<Spot, SeenBrick>::iterator brick) {
        if (brick->second.hp <= 0)
            return;
        const double line = LineWorth(board, brick->first.line);
        worth += line;
        if (--brick->second.hp == 0) {
            worth += kBreakWorth * line;
            bricks.erase(brick);
        }
    }
};

} // namespace

BoardGeometry BoardGeometry::FromTree(const Json& tree) {
    std::set<float> xs;
    std::set<float> ys;
    BoardGeometry board;
    for (const Json& object : tree["objects"].Items()) {
        const std::string& path = object["path"].AsString();
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos || path.compare(slash - 5, 6, "Grids/") != 0)
            continue;
        const auto& rect = object["rect"].Items();
        // Cells of one column share their x and cells of one line their y, so the sizes of the
        // sets are the numbers of columns and lines.
        xs.insert(static_cast<float>(rect[0].AsDouble()));
        ys.insert(static_cast<float>(rect[1].AsDouble()));
        board.cell = static_cast<float>(rect[2].AsDouble());
    }
    if (xs.empty())
        return board;
    board.columns = static_cast<int>(xs.size());
    board.lines = static_cast<int>(ys.size());
    board.left = *xs.begin();
    // The sets hold the lower edges of cells, so the far sides need one more cell: columns at 0,
    // 100 and 200 reach to 300.
    board.right = *xs.rbegin() + board.cell;
    board.top = *ys.rbegin() + board.cell;
    return board;
}

// Expects the answer for a board with bricks; that of a merge game has no launcher, balls or
// bricks.
BoardView BoardView::FromBoard(const Json& board) {
    BoardView view;
    const auto& launcher = board["launcher"].Items();
    view.launcherX = static_cast<float>(launcher[0].AsDouble());
    view.launcherY = static_cast<float>(launcher[1].AsDouble());
    view.balls = board["balls"].AsInt();
    for (const Json& brick : board["bricks"].Items())
        view.bricks.push_back({.line = brick["line"].AsInt(),
                               .column = brick["column"].AsInt(),
                               .kind = brick["kind"].AsInt(),
                               .hp = brick["hp"].AsInt()});
    return view;
}

double JudgeVolley(const BoardGeometry& board, const BoardView& view, double degrees) {
    Volley volley{.board = board, .launcherY = view.launcherY};
    for (const SeenBrick& brick : view.bricks)
        volley.bricks[{brick.line, brick.column}] = brick;
    const double radians = degrees * std::numbers::pi / 180;
    const auto dx = static_cast<float>(std::cos(radians));
    const auto dy = static_cast<float>(std::sin(radians));
    const int balls = std::clamp(view.balls, 1, kBallsFollowed);
    // The balls all start alike and differ only by the bricks that earlier ones have worn down.
    // They start one unit above the launcher, as falling below it ends a flight.
    for (int ball = 0; ball < balls; ++ball)
        volley.Follow(view.launcherX, view.launcherY + 1, dx, dy);
    // Scales the balls followed up to the whole volley: with 60 balls, 30 are followed and their
    // worth is doubled. With none, one is followed and counted as it is.
    return volley.worth * std::max(view.balls, 1) / balls;
}

double Aimer::ChooseAsNovice(const BoardGeometry& board, const BoardView& view) {
    int lowest = 0;
    for (const SeenBrick& brick : view.bricks)
        if (brick.hp > 0)
            lowest = std::max(lowest, brick.line);
    std::vector<const SeenBrick*> targets;
    for (const SeenBrick& brick : view.bricks)
        if (brick.hp > 0 && brick.line >= lowest - 1)
            targets.push_back(&brick);
    // With nothing to aim at, the shot goes straight up.
    if (targets.empty())
        return 90;
    const SeenBrick& target = *targets[mRandom.Range(0, static_cast<int>(targets.size()))];
    // Half a cell is taken off to reach the middle of the brick: column 3 with cells of 100 lies
    // 250 from the left edge.
    const double x = board.left + (target.column - 0.5) * board.cell - view.launcherX;
    const double y = board.top - (target.line - 0.5) * board.cell - view.launcherY;
    const double angle = std::atan2(y, x) * 180 / std::numbers::pi + mRandom.Range(-kNoviceShake, kNoviceShake);
    return std::clamp(angle, kLowestAngle, kHighestAngle);
}

double Aimer::Choose(const BoardGeometry& board, const BoardView& view) {
    if (mIsNovice)
        return ChooseAsNovice(board, view);
    std::vector<std::pair<double, double>> judged;
    for (double angle = kLowestAngle; angle <= kHighestAngle; angle += kAngleStep)
        judged.emplace_back(JudgeVolley(board, view, angle), angle);
    // Sorts by worth, then by the larger angle. If no angle earns anything, the favourites are
    // therefore 171.5, 170 and 168.5.
    std::ranges::sort(judged, std::greater{});
    const int choices = std::min<int>(kFavourites, static_cast<int>(judged.size()));
    const double angle = judged[mRandom.Range(0, choices)].second + mRandom.Range(-kShake, kShake);
    // The shake can carry an outer angle past the limits, so the clamp comes last.
    return std::clamp(angle, kLowestAngle, kHighestAngle);
}

} // namespace vexa::levels
