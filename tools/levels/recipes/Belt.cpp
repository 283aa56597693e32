/*
 * Turns a belt written as corner points into the game's conveyor cells. Parse checks the corners,
 * Walk fills in the cells between them, and Cells gives each cell its piece and the cell that it
 * carries to. Cells relies on what Parse ensures: at least two corners, each in line with the one
 * before.
 */
#include "levels/recipes/Belt.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace vexa::levels {
namespace {

// For two cells in one line. Rows count upward, so a higher row means U.
DirctionType Heading(Belt::Point from, Belt::Point to) {
    if (from.row == to.row)
        return from.column < to.column ? DirctionType::R : DirctionType::L;
    return from.row < to.row ? DirctionType::U : DirctionType::D;
}

// The headings are those of travel into and out of the cell: up and then right gives UtoR. Without
// a turn the piece is the heading itself.
DirctionType Piece(DirctionType in, DirctionType out) {
    using enum DirctionType;
    constexpr DirctionType kTurns[][3] = {{U, R, UtoR}, {U, L, UtoL}, {D, R, DtoR}, {D, L, DtoL},
                                          {L, U, LtoU}, {L, D, LtoD}, {R, U, RtoU}, {R, D, RtoD}};
    for (const auto& [from, to, turn] : kTurns)
        if (from == in && to == out)
            return turn;
    return out;
}

// Steps one cell at a time and adds a corner only once: 1,3 to 4,3 gives columns 1, 2, 3, 4.
std::vector<Belt::Point> Walk(const std::vector<Belt::Point>& corners) {
    std::vector<Belt::Point> path{corners.front()};
    for (const Belt::Point corner : corners) {
        while (path.back() != corner) {
            const auto [column, row] = path.back();
            path.push_back(
                {column + std::clamp(corner.column - column, -1, 1), row + std::clamp(corner.row - row, -1, 1)});
        }
    }
    return path;
}

} // namespace

Belt Belt::Parse(std::string_view text) {
    Belt belt;
    for (const std::string_view word : text::Words(text)) {
        const std::vector<std::string> numbers = text::Split(word, ',');
        const auto column = text::ParseInt(numbers.front());
        const auto row = text::ParseInt(numbers.back());
        if (numbers.size() != 2 || !column || !row)
            throw std::invalid_argument("a belt's corner is written as column,row");
        // Exactly one coordinate must match the last corner. After 1,3 the corner 9,3 passes; 9,5
        // matches neither and 1,3 matches both, so both throw.
        if (!belt.corners.empty() && (belt.corners.back().column == column) == (belt.corners.back().row == row))
            throw std::invalid_argument("a belt runs along a row or a column");
        belt.corners.push_back({*column, *row});
    }
    if (belt.corners.size() < 2)
        throw std::invalid_argument("a belt needs two ends");
    return belt;
}

std::vector<ConveyorData> Belt::Cells() const {
    std::vector<Point> path = Walk(corners);
    const bool isRing = path.front() == path.back();
    // A ring's walk ends on its first cell, which would otherwise be listed twice.
    if (isRing)
        path.pop_back();

    std::vector<ConveyorData> cells;
    for (size_t i = 0; i < path.size(); ++i) {
        // Adding the size before taking 1 keeps the unsigned index from wrapping below zero at the
        // first cell.
        const Point before = path[(i + path.size() - 1) % path.size()];
        const Point after = path[(i + 1) % path.size()];
        const bool isHead = !isRing && i == 0;
        const bool isEnd = !isRing && i + 1 == path.size();
        const DirctionType in = Heading(before, path[i]);
        const DirctionType out = Heading(path[i], after);
        // An open belt's neighbours wrap round from end to head, so the head ignores its way in
        // and the end its way out.
        const DirctionType piece = isHead ? out : isEnd ? in : Piece(in, out);
        cells.push_back({piece, isHead, isEnd, path[i].row, path[i].column, after.row, after.column});
    }
    return cells;
}

} // namespace vexa::levels
