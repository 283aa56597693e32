#include "config/LevelReach.h"

#include "config/BlockKinds.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace vexa {
namespace {

/// The launcher turns no flatter than this, in degrees from the horizontal.
constexpr double kFlattestShot = 7;
/// The places along the launcher's line that a shot is tried from, in each column.
constexpr int kLaunchersPerColumn = 16;
/// A ball's radius, in cells.
constexpr double kBallRadius = 0.13;

/// A cell of the board in units of cells: x from the left wall, y up from the launcher's line below the last line.
struct Box {
    double left = 0;
    double bottom = 0;
};

/// Where along the straight path of a ball's middle between two points, from 0 to 1, the ball first touches the
/// cell; more than 1 when it does not.
double Contact(double x0, double y0, double x1, double y1, const Box& box) {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double from, double to, double low, double high) {
        const double delta = to - from;
        if (std::abs(delta) < 1e-12)
            return from > low && from < high;
        const double near = (low - from) / delta;
        const double far = (high - from) / delta;
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        return enter < leave;
    };
    const bool touches = clip(x0, x1, box.left - kBallRadius, box.left + 1 + kBallRadius) &&
                         clip(y0, y1, box.bottom - kBallRadius, box.bottom + 1 + kBallRadius);
    return touches ? enter : 2;
}

/// Whether a ball fired at the middle of the cell from somewhere along the launcher's line, straight or off one of
/// the side walls, gets there without touching any of the bricks that stand for good. A shot off a wall is followed
/// as a straight one from the launcher's mirror image beyond that wall, among the mirror images of the bricks.
bool IsInReach(const Box& target, const std::vector<Box>& walls, int columns) {
    const double width = columns;
    std::vector<Box> seen = walls;
    for (const Box& wall : walls) {
        seen.push_back({.left = -wall.left - 1, .bottom = wall.bottom});
        seen.push_back({.left = 2 * width - wall.left - 1, .bottom = wall.bottom});
    }
    const double x1 = target.left + 0.5;
    const double y1 = target.bottom + 0.5;
    const double flattest = std::tan(kFlattestShot * std::numbers::pi / 180);
    for (int place = -columns * kLaunchersPerColumn; place < 2 * columns * kLaunchersPerColumn; ++place) {
        const double x0 = (place + 0.5) / kLaunchersPerColumn;
        if (y1 < flattest * std::abs(x1 - x0))
            continue;
        const double hit = Contact(x0, 0, x1, y1, target);
        if (std::ranges::none_of(seen, [&](const Box& wall) { return Contact(x0, 0, x1, y1, wall) <= hit; }))
            return true;
    }
    return false;
}

} // namespace

namespace {

/// The irons that a numbered brick comes down to rest on, and if asked only those where it is out of every reach.
std::vector<std::pair<int, int>> IronsHolding(const LevelData& level, bool onlyOutOfReach) {
    using enum BlockType;
    std::vector<std::pair<int, int>> irons;
    const int lines = level.BoardLines();
    const int firstStartRow = level.GridY() - level.mStartRow;
    const auto boxOf = [&](int row, int column) {
        const int line = row - firstStartRow + 2; // The top start row stands on the second line.
        return Box{.left = static_cast<double>(column), .bottom = static_cast<double>(lines - line)};
    };
    // A file whose rows are short or hold gaps is read as empty there.
    const auto kindAt = [&](int row, int column) {
        const BlockRow& cells = level.mBlockDatas[row];
        return column < std::ssize(cells) && cells[column] ? cells[column]->mBlockType : None;
    };
    const auto isWall = [](BlockType kind) { return IsAnyOf(kind, {Iron, Cannon}); };
    std::vector<Box> walls;
    for (int row = std::max(firstStartRow, 0); row < level.GridY(); ++row)
        for (int column = 0; column < level.mColumn; ++column)
            if (isWall(kindAt(row, column)))
                walls.push_back(boxOf(row, column));
    for (int row = std::max(firstStartRow, 1); row < level.GridY(); ++row)
        for (int column = 0; column < level.mColumn; ++column) {
            if (kindAt(row, column) != Iron || isWall(kindAt(row - 1, column)))
                continue;
            bool holds = false;
            for (int above = row - 1; above >= 0 && !holds; --above) {
                const BlockType kind = kindAt(above, column);
                if (kind == Iron)
                    break;
                holds = IsNumbered(kind);
            }
            if (holds && (!onlyOutOfReach || !IsInReach(boxOf(row - 1, column), walls, level.mColumn)))
                irons.emplace_back(row, column);
        }
    return irons;
}

} // namespace

std::vector<std::pair<int, int>> IronsHoldingOutOfReach(const LevelData& level) {
    return IronsHolding(level, true);
}

std::vector<std::pair<int, int>> IronsHoldingABrick(const LevelData& level) {
    return IronsHolding(level, false);
}

} // namespace vexa
