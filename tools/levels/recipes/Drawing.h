#pragma once

#include "config/LevelData.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vexa::levels {

/// What the composer may put on a cell in place of what is drawn there.
enum class Slot { None, PickUp, Special };

/// A cell of a drawing: a brick that has a weight, and gets its hit points once the level's strength is known.
struct Cell {
    static constexpr int kOrdinaryWeight = 2;

    BlockData block;
    int weight = 0;
    Slot slot = Slot::None;
    bool covered = false; ///< By a large brick that is anchored on another cell.

    /// Reads a word of a drawing, such as "r◢" or "@-". Throws std::invalid_argument for an unknown mark.
    static Cell Parse(std::string_view word);

    bool Is(BlockType kind) const { return block.mBlockType == kind; }
    bool IsFree() const { return Is(BlockType::None) && !covered; }
};

/// A rectangle of cells, top row first.
class Drawing {
public:
    using Row = std::vector<Cell>;

    Drawing() = default;
    Drawing(int width, int height) : mRows(height, Row(width)) {}
    /// Throws std::invalid_argument.
    static Drawing Parse(const std::vector<std::string>& lines);

    int Width() const { return mRows.empty() ? 0 : static_cast<int>(mRows.front().size()); }
    int Height() const { return static_cast<int>(mRows.size()); }
    Cell& At(int row, int column) { return mRows[row][column]; }
    const Cell& At(int row, int column) const { return mRows[row][column]; }
    const std::vector<Row>& Rows() const { return mRows; }

    bool Any(const std::function<bool(const Cell&)>& test) const;
    void ForEach(const std::function<void(Cell&)>& change);

    Drawing Mirrored() const;
    /// In the middle of a drawing of that width.
    Drawing Centred(int width) const;
    /// Repeated from the middle column to the right edge, and mirrored to the left.
    Drawing Unfolded(int width) const;
    /// Both take a drawing of the same width.
    void AddAbove(const Drawing& other);
    void AddBelow(const Drawing& other);
    /// Drops the rows above the bottom ones. Returns how many it dropped.
    int KeepBottom(int rows);

private:
    std::vector<Row> mRows;
};

/// The same cell as seen in a mirror.
Cell Mirrored(Cell cell);

} // namespace vexa::levels
