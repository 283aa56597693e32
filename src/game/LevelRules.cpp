#include "game/LevelRules.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "board/GameHelp.h"
#include "board/bricks/Behavior.h"
#include "config/LevelReach.h"
#include "game/Game_Normal.h"

namespace vexa::LevelRules {
namespace {

using Kind = BlockType;

/// A file's start-row count of 0 stands for this many.
constexpr int kDefaultStartRows = 4;
constexpr int kLeastColumns = 6;
/// Below the start rows there must be room to step down before the warning line.
constexpr int kLinesBelowStart = 3;
constexpr int kMostIceLayers = 3;
constexpr int kMostBallsPerPickup = 3;

bool IsKnown(Kind kind) {
    return kind >= Kind::None && kind <= Kind::Bomb_Prewar;
}

bool IsKnown(DirctionType direction) {
    return direction >= DirctionType::None && direction <= DirctionType::DtoR;
}

bool IsOneOf(Kind kind, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// Kinds that only props and bonuses place.
bool IsFromProps(Kind kind) {
    return IsOneOf(kind, {Kind::Board, Kind::Lightning_Prewar, Kind::Rocket_Prewar, Kind::Bomb_Prewar});
}

/// Kinds that neither move nor break: bricks that would step into their cell wait for them for ever.
bool IsFixed(Kind kind) {
    return IsOneOf(kind, {Kind::Iron, Kind::SendIn, Kind::SendOut, Kind::Cannon});
}

bool IsDamageable(Kind kind) {
    return dynamic_cast<BrickBehavior*>(GameHelp::BrickAction(kind, DirctionType::None).get()) != nullptr;
}

bool IsHeading(DirctionType direction) {
    using enum DirctionType;
    return direction == L || direction == U || direction == R || direction == D;
}

bool IsIn(DirctionType direction, DirctionType first, DirctionType last) {
    return direction >= first && direction <= last;
}

/// The level's cells with what the rules need to know of where they stand.
class Board {
public:
    explicit Board(const LevelData& level)
        : mLevel(level), mRows(level.GridY()), mStartRows(level.mStartRow == 0 ? kDefaultStartRows : level.mStartRow) {}

    int Rows() const { return mRows; }
    int Columns() const { return mLevel.mColumn; }
    int StartRows() const { return mStartRows; }
    /// Row and column from 0; null outside the file.
    const BlockData* At(int row, int column) const {
        if (row < 0 || row >= mRows || column < 0 || column >= std::ssize(mLevel.mBlockDatas[row]))
            return nullptr;
        return mLevel.mBlockDatas[row][column].get();
    }
    /// Rows above the start rows wait, and enter from the lowest of them up.
    bool Waits(int row) const { return row < mRows - mStartRows; }
    /// The board line of a start row.
    int LineOf(int row) const { return row - (mRows - mStartRows) + Game_Normal::kEntryLine; }
    /// The board line of a conveyor's line as the file counts it.
    int BeltLine(int fileLine) const { return mStartRows - fileLine + Game_Normal::kEntryLine; }

private:
    const LevelData& mLevel;
    int mRows;
    int mStartRows;
};

class Checker {
public:
    Checker(const LevelData& level, bool isDemo) : mLevel(level), mBoard(level), mIsDemo(isDemo) {}

    std::vector<std::string> Run() {
        CheckBoard();
        bool hasEntrance = false;
        bool hasExit = false;
        for (int row = 0; row < mBoard.Rows(); ++row) {
            for (int column = 0; column < mBoard.Columns(); ++column) {
                const BlockData* cell = mBoard.At(row, column);
                if (!cell)
                    continue;
                mRow = row;
                mColumn = column;
                CheckCell(*cell);
                hasEntrance |= cell->mBlockType == Kind::SendIn;
                hasExit |= cell->mBlockType == Kind::SendOut;
            }
        }
        if (hasEntrance && !hasExit)
            mFaults.push_back("a teleport entrance needs an exit");
        CheckFixedBricks();
        if (!mIsDemo)
            CheckReach();
        CheckBelts();
        return std::move(mFaults);
    }

private:
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        mFaults.push_back(fmt::format("row {}, column {}: {}", mRow + 1, mColumn + 1,
                                      fmt::format(format, std::forward<Args>(args)...)));
    }

    void CheckBoard() {
        const int lines = mLevel.BoardLines();
        if (mBoard.StartRows() < Game_Normal::kEntryLine || mBoard.StartRows() > lines - kLinesBelowStart)
            mFaults.push_back(fmt::format("{} start rows do not suit a board of {} lines: 2 to {} do",
                                          mBoard.StartRows(), lines, lines - kLinesBelowStart));
        if (mLevel.mColumn < kLeastColumns)
            mFaults.push_back(fmt::format("a board needs at least {} columns", kLeastColumns));
    }

    void CheckCell(const BlockData& cell) {
        const Kind kind = cell.mBlockType;
        if (!IsKnown(kind))
            return Fault("there is no kind {}", static_cast<int>(kind));
        if (!IsKnown(cell.mDirType))
            return Fault("there is no direction {}", static_cast<int>(cell.mDirType));
        if (kind == Kind::None)
            return;
        if (IsFromProps(kind))
            Fault("kind {} is placed only by props", static_cast<int>(kind));
        CheckHitPoints(cell);
        CheckSize(cell);
        CheckDirection(cell);
        if (kind == Kind::AddBall && (cell.mBallValue < 1 || cell.mBallValue > kMostBallsPerPickup))
            Fault("an add-ball brick gives 1 to {} balls, not {}", kMostBallsPerPickup, cell.mBallValue);
        if (cell.mIceValue < 0 || cell.mIceValue > kMostIceLayers)
            Fault("ice has 1 to {} layers, not {}", kMostIceLayers, cell.mIceValue);
        else if (cell.mIceValue > 0 && !IsOneOf(kind, {Kind::Normal, Kind::Triangle, Kind::MoveBound}))
            Fault("only plain bricks, triangles and movers may be frozen");
        if (kind == Kind::Gift && mLevel.mColumn != 9 && mLevel.mColumn != 11)
            Fault("gift bricks need a board of 9 or 11 columns");
    }

    void CheckHitPoints(const BlockData& cell) {
        if (!IsDamageable(cell.mBlockType)) {
            // The win waits for every brick whose record has hit points, dead or not.
            if (cell.mHp != 0)
                Fault("kind {} takes no damage, so its hit points must be 0", static_cast<int>(cell.mBlockType));
        } else if (cell.mHp < 1) {
            Fault("a brick that takes damage needs hit points");
        } else if (cell.mBlockType == Kind::Fission && cell.mHp < 2) {
            Fault("a splitting brick needs at least 2 hit points to split");
        }
    }

    void CheckSize(const BlockData& cell) {
        if (cell.size_x < 1 || cell.size_y < 1)
            return Fault("a brick is at least one cell wide and high");
        if (cell.size_x == 1 && cell.size_y == 1)
            return;
        if (!IsOneOf(cell.mBlockType, {Kind::Normal, Kind::Triangle, Kind::Brust}))
            return Fault("only plain bricks, triangles and bursts may be larger than a cell");
        if (cell.mBlockType == Kind::Triangle && cell.size_x != cell.size_y)
            Fault("a triangle is as wide as it is high");
        // A large brick stands on its bottom left cell and covers those above and to the right of it.
        for (int up = 0; up < cell.size_y; ++up) {
            for (int right = 0; right < cell.size_x; ++right) {
                if (up == 0 && right == 0)
                    continue;
                const BlockData* covered = mBoard.At(mRow - up, mColumn + right);
                if (!covered)
                    return Fault("a large brick reaches beyond the level");
                if (covered->mBlockType != Kind::None)
                    return Fault("the cells that a large brick covers must be empty");
            }
        }
    }

    void CheckDirection(const BlockData& cell) {
        const DirctionType direction = cell.mDirType;
        switch (cell.mBlockType) {
        case Kind::Triangle:
            if (!IsIn(direction, DirctionType::LD, DirctionType::D))
                Fault("a triangle's direction is 1 to 8, or it is not seen");
            break;
        case Kind::Bomb:
        case Kind::Laser:
            if (!IsIn(direction, DirctionType::Horizontal, DirctionType::Around))
                Fault("a bomb's or laser's reach is 9 to 12");
            break;
        case Kind::Rotate:
        case Kind::MoveBound:
            if (!IsHeading(direction))
                Fault("a mover heads 2, 4, 6 or 8");
            break;
        default:
            break;
        }
    }

    /// A brick that neither moves nor breaks, on the entry line or entering it, keeps every brick that waits above it
    /// in its column off the board; and a tall brick that waits needs free cells as far down as it is high.
    void CheckFixedBricks() {
        for (int column = 0; column < mBoard.Columns(); ++column) {
            for (int row = 0; row < mBoard.Rows(); ++row) {
                const BlockData* cell = mBoard.At(row, column);
                if (!cell || !IsFixed(cell->mBlockType))
                    continue;
                const int line = mBoard.Waits(row) ? Game_Normal::kEntryLine : mBoard.LineOf(row);
                for (int above = 0; above < row; ++above)
                    CheckHeldBack(above, column, row, line);
            }
        }
    }

    /// Whether the waiting brick of `row` that covers `column` can ever pass the fixed one of `fixedRow`.
    void CheckHeldBack(int row, int column, int fixedRow, int fixedLine) {
        if (!mBoard.Waits(row))
            return;
        for (int left = 0; left <= column; ++left) {
            const BlockData* cell = mBoard.At(row, left);
            if (!cell || cell->mBlockType == Kind::None || left + std::max(cell->size_x, 1) <= column)
                continue;
            // It enters with its bottom on this line, and covers the lines above it.
            const int enteringLine = Game_Normal::kEntryLine + std::max(cell->size_y, 1) - 1;
            if (fixedLine <= enteringLine) {
                mRow = row;
                mColumn = left;
                Fault("it can never enter: the brick of row {}, column {} stands in its way for good", fixedRow + 1,
                      column + 1);
            }
        }
    }

    /// Iron holds up what comes down its column for good: what comes to rest on it has to stay in reach, or the level
    /// can go on for ever, neither won nor lost.
    void CheckReach() {
        LevelData level = mLevel;
        level.mStartRow = mBoard.StartRows();
        for (const auto& [row, column] : IronsHoldingOutOfReach(level)) {
            mRow = row;
            mColumn = column;
            Fault("the brick that comes to rest on this iron is out of every reach");
        }
    }

    void CheckBelts() {
        const int lines = mLevel.BoardLines();
        std::set<std::pair<int, int>> cells;
        std::set<std::pair<int, int>> goals;
        for (const ConveyorData& belt : mLevel.mConveyDatas)
            cells.emplace(mBoard.BeltLine(belt.mRow), belt.mCol);
        for (const ConveyorData& belt : mLevel.mConveyDatas) {
            const int line = mBoard.BeltLine(belt.mRow);
            const std::pair<int, int> goal{mBoard.BeltLine(belt.mTransRow), belt.mTransCol};
            const std::string where = fmt::format("the belt cell of line {}, column {}", line, belt.mCol);
            if (line < 1 || line > lines || belt.mCol < 1 || belt.mCol > mLevel.mColumn)
                mFaults.push_back(where + " is off the board");
            if (!cells.contains(goal))
                mFaults.push_back(where + " carries its brick off the belt");
            if (!goals.insert(goal).second)
                mFaults.push_back(where + " carries its brick where another cell does too");
            if (belt.isHead && belt.isEnd)
                mFaults.push_back(where + " cannot be both the head and the end");
            if (const BlockData* brick = BrickOnLine(line, belt.mCol);
                brick && (brick->size_x > 1 || brick->size_y > 1))
                mFaults.push_back(where + " starts with a large brick, which belts cannot carry");
        }
    }

    const BlockData* BrickOnLine(int line, int column) const {
        for (int row = 0; row < mBoard.Rows(); ++row)
            if (!mBoard.Waits(row) && mBoard.LineOf(row) == line)
                return mBoard.At(row, column - 1);
        return nullptr;
    }

    const LevelData& mLevel;
    Board mBoard;
    bool mIsDemo;
    std::vector<std::string> mFaults;
    int mRow = 0;
    int mColumn = 0;
};

} // namespace

std::vector<std::string> Check(const LevelData& level, bool isDemo) {
    return Checker(level, isDemo).Run();
}

} // namespace vexa::LevelRules
