#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class JsonFields;

/// The kind of a brick. Level files store these numbers.
enum class BlockType : int {
    None = 0,
    Normal = 1,
    Iron = 2,
    Triangle = 3,
    Door = 4,
    Door_Nail = 5,
    CoverIce = 6,
    ContainIce = 7,
    AddBall = 8,
    ContainBall = 9,
    Bomb = 10,
    Laser = 11,
    Scatter = 12,
    Prism = 13,
    Lightning = 14,
    Fission = 15,
    Gold = 16,
    Board = 17,
    Brust = 18,
    WhiteSquare = 19,
    Rocket = 20,
    SendIn = 21,
    SendOut = 22,
    Cannon = 23,
    Circle = 24,
    Snow = 25,
    Gem = 26,
    Gift = 27,
    Rotate = 28,
    MoveBound = 29,
    Lightning_Prewar = 30,
    Rocket_Prewar = 31,
    Bomb_Prewar = 32,
};
/// A new kind takes the next number and becomes the last.
inline constexpr BlockType kLastBlockType = BlockType::Bomb_Prewar;

/// A triangle's shape or a mover's heading (1 to 8), a blast's reach (9 to 12), or a conveyor's turn (13 to 20).
enum class DirctionType : int {
    None = 0,
    LD = 1,
    L = 2,
    LU = 3,
    U = 4,
    RU = 5,
    R = 6,
    RD = 7,
    D = 8,
    Horizontal = 9,
    Vertical = 10,
    Cross = 11,
    Around = 12,
    UtoR = 13,
    LtoD = 14,
    RtoD = 15,
    UtoL = 16,
    DtoL = 17,
    RtoU = 18,
    LtoU = 19,
    DtoR = 20,
};

enum class RotateType : int { Clockwise = 0, Anticlockwise = 1 };

/// The values of BlockData::color.
enum class BrickColor : int { Blue = 0, Red, Yellow, Green, Purple, Indigo, Orange, Count };

/// One cell of a level. The brick made from it holds a copy of its own, which the rollback snapshots share.
struct BlockData {
    BlockType mBlockType = BlockType::None;
    DirctionType mDirType = DirctionType::None;
    RotateType mRotateType = RotateType::Clockwise;
    bool bOpen = false;
    int mHp = 0;
    int mIceValue = 0;
    int mBallValue = 0;
    int color = 0;
    int size_x = 1; ///< Columns covered, to the right of the anchor cell.
    int size_y = 1; ///< Lines covered, upward from the anchor cell.

    void Fields(JsonFields& field);
    bool operator==(const BlockData&) const = default;
};

/// One cell of a conveyor belt. In a level file its lines count upward from the line where the last row starts.
struct ConveyorData {
    DirctionType mDirType = DirctionType::None;
    bool isHead = false;
    bool isEnd = false;
    int mRow = 1; ///< The cell's line.
    int mCol = 1;
    int mTransRow = 1; ///< The line a brick on this cell is carried to.
    int mTransCol = 1;

    void Fields(JsonFields& field);
    bool operator==(const ConveyorData&) const = default;
};

/// The cells of one row from left to right.
using BlockRow = std::vector<std::shared_ptr<BlockData>>;

/// A designed level, as its JSON file describes it.
struct LevelData {
    static constexpr int kStandardColumns = 9;
    static constexpr int kStandardLines = 11;

    int mLeve = 0;
    int mColumn = kStandardColumns;
    int mRow = kStandardLines; ///< Lines of the board; a level of the standard width always gets the standard count.
    int mStartRow = 1;         ///< Rows that stand on the board when the level starts.
    int mStartBallCount = 1;
    std::vector<BlockRow> mBlockDatas; ///< Top of the level first: the last row is the first to enter.
    std::vector<ConveyorData> mConveyDatas;

    int GridX() const { return mBlockDatas.empty() ? 0 : static_cast<int>(mBlockDatas.front().size()); }
    int GridY() const { return static_cast<int>(mBlockDatas.size()); }

    int BoardLines() const { return mColumn == kStandardColumns ? kStandardLines : mRow; }

    void Fields(JsonFields& field);

    /// Reads a level file's text. Throws JsonError when it does not describe a board, or a row is not mColumn cells
    /// long.
    static LevelData Parse(std::string_view text);

    /// The text of the level's file. Cells list only what differs from the defaults.
    std::string ToText() const;
};

} // namespace vexa
