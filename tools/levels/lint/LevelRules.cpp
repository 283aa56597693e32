/*
 * Holds built levels against the rules of the game and returns each breach as a sentence, without
 * changing the level or stopping at the first fault. CheckLevel goes from single cells to
 * whole-board rules, and holds back the checks for covered cells and reach until the earlier ones
 * have found nothing. CheckCampaign builds each level, runs CheckLevel on it and adds what only a
 * comparison between levels can show: twins, motifs that return too soon, missing numbers and
 * kinds that come too late. Guides go through the same cell rules as demonstrations, with two of
 * the level rules lifted.
 */
#include "levels/lint/LevelRules.h"

#include "config/BlockKinds.h"
#include "config/LevelReach.h"
#include "levels/recipes/Campaign.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace vexa::levels {
namespace {

using enum BlockType;

constexpr int kLeastColumns = 6;
constexpr int kMostIce = 3;
constexpr int kMostBallsAdded = 3;
/// Rounds that the front row takes to come down to the launcher, at the least.
constexpr int kLeastRoundsToTheBottom = 3;

// Collects the faults of one level in the order found. CheckLevel also reads whether the list is
// empty to decide if its later checks can run.
struct Faults {
    std::vector<std::string> list;

    // fmt::format_string ties the placeholders to the argument types at compile time, so a rule's
    // message that doesn't match its values fails to build.
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        list.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

// Both ends count as inside. The test goes by the enum's numeric values, so reordering
// DirctionType would change which directions the slope, bomb and laser rules accept.
bool IsDirectionIn(DirctionType direction, int first, int last) {
    const int value = static_cast<int>(direction);
    return value >= first && value <= last;
}

/// The rules of one cell. `row` counts from the top of the file, from 0; `waits` says whether the row is one that
/// enters during play.
void CheckCell(Faults& faults, const LevelData& level, const BlockData& cell, int row, int column, bool waits,
               bool isTopStartRow) {
    const BlockType kind = cell.mBlockType;
    const auto where = [&] { return fmt::format("row {}, column {}", row + 1, column + 1); };
    const int value = static_cast<int>(kind);
    // A number outside the enum ends the cell's checks here, because the rules below would judge a
    // kind that doesn't exist.
    if (value < 0 || value > static_cast<int>(Bomb_Prewar)) {
        faults.Add("{}: there is no brick kind {}", where(), value);
        return;
    }
    if (kind == None)
        return;
    if (IsAnyOf(kind, {Board, Lightning_Prewar, Rocket_Prewar, Bomb_Prewar}))
        faults.Add("{}: kind {} is placed only by props", where(), value);
    // The same floor that HitPoints in Blueprint.cpp keeps: 2 for Fission, 1 for the other
    // numbered kinds.
    const int leastHp = kind == Fission ? 2 : 1;
    if (IsNumbered(kind) && cell.mHp < leastHp)
        faults.Add("{}: kind {} needs at least {} hit points", where(), value, leastHp);
    if (!IsNumbered(kind) && cell.mHp != 0)
        faults.Add("{}: kind {} has hit points, so the level could never be won", where(), value);
    if (kind == Triangle && (!IsDirectionIn(cell.mDirType, 1, 8) || cell.size_x != cell.size_y))
        faults.Add("{}: a slope needs a direction from 1 to 8 and a square size", where());
    if (IsAnyOf(kind, {Bomb, Laser}) && !IsDirectionIn(cell.mDirType, 9, 12))
        faults.Add("{}: a bomb or laser needs a direction from 9 to 12", where());
    using enum DirctionType;
    const DirctionType way = cell.mDirType;
    if (kind == MoveBound && way != L && way != U && way != R && way != D)
        faults.Add("{}: a mover goes left, up, right or down", where());
    if (kind == AddBall && (cell.mBallValue < 1 || cell.mBallValue > kMostBallsAdded))
        faults.Add("{}: a ball pick-up adds 1 to {} balls", where(), kMostBallsAdded);
    // Zero layers pass on any kind that gets this far. One to three layers pass only on the three
    // kinds listed, and a negative count or a fourth layer is a fault even there.
    if (cell.mIceValue < 0 || cell.mIceValue > kMostIce ||
        (cell.mIceValue > 0 && !IsAnyOf(kind, {Normal, Triangle, MoveBound})))
        faults.Add("{}: ice of {} layers cannot go on kind {}", where(), cell.mIceValue, value);
    if (IsLarge(cell)) {
        if (!IsAnyOf(kind, {Normal, Triangle, Brust}))
            faults.Add("{}: kind {} cannot be large", where(), value);
        // A large brick is stored at its lower left cell and grows right and up. On a board 11
        // wide, a brick 2 wide fits at column index 9 (9 + 2 = 11) but not at 10. A brick 2 high
        // in row 0 would need row -1.
        if (column + cell.size_x > level.mColumn || row - (cell.size_y - 1) < 0)
            faults.Add("{}: the large brick reaches off the board", where());
        if (waits)
            faults.Add("{}: a large brick in a row that enters later holds up its other columns", where());
    }
    if (kind == Gift && level.mColumn != 9 && level.mColumn != 11)
        faults.Add("{}: a gift needs a board 9 or 11 wide", where());
    // The top start row counts too, but only when more rows wait behind it; a level that is wholly
    // on the board at the start may hold a fixed brick there.
    if (IsFixed(kind) && (waits || isTopStartRow))
        faults.Add("{}: kind {} never moves, so it would block the rows that enter behind it", where(), value);
}

/// Large bricks cover the cells to their right and above them; those cells must be empty.
void CheckCovers(Faults& faults, const LevelData& level) {
    // Needs rows of full length, which is why CheckLevel runs it only while no fault has been
    // found. A brick of size 1 by 1 covers nothing but itself, so the loops pass over it without a
    // test.
    for (int row = 0; row < level.GridY(); ++row)
        for (int column = 0; column < level.GridX(); ++column) {
            const BlockData& cell = *level.mBlockDatas[row][column];
            for (int up = 0; up < cell.size_y; ++up)
                for (int right = 0; right < cell.size_x; ++right) {
                    const int r = row - up;
                    const int c = column + right;
                    // The offset 0, 0 is the brick's own cell and is skipped. A brick 2 by 2 at
                    // row 5, column 3 (from 0) thus asks for empty cells at 5,4 and 4,3 and 4,4.
                    // The bounds come before the lookup, so a brick that reaches off the board
                    // reads nothing outside it.
                    if ((up || right) && r >= 0 && c < level.mColumn && level.mBlockDatas[r][c]->mBlockType != None)
                        faults.Add("row {}, column {}: the cell lies under a large brick", r + 1, c + 1);
                }
        }
}

// The belt cells are gathered first, since a cell may carry to one that comes later in the list.
// When no cell comes twice, each target is a belt cell and no two share a target, the belts close
// into loops: what is carried always has a next cell, and no two things are carried to the same
// one.
void CheckBelts(Faults& faults, const LevelData& level) {
    std::set<std::pair<int, int>> cells;
    for (const ConveyorData& belt : level.mConveyDatas)
        if (!cells.emplace(belt.mRow, belt.mCol).second)
            faults.Add("the belt cell at {}, {} comes twice", belt.mRow, belt.mCol);
    std::set<std::pair<int, int>> goals;
    const int lines = level.BoardLines();
    for (const ConveyorData& belt : level.mConveyDatas) {
        const int boardLine = level.mStartRow - belt.mRow + 2;
        if (boardLine < 1 || boardLine > lines || belt.mCol < 1 || belt.mCol > level.mColumn)
            faults.Add("the belt cell at {}, {} lies off the board", belt.mRow, belt.mCol);
        if (!cells.contains({belt.mTransRow, belt.mTransCol}))
            faults.Add("the belt at {}, {} carries to a cell that is no belt", belt.mRow, belt.mCol);
        if (!goals.emplace(belt.mTransRow, belt.mTransCol).second)
            faults.Add("two belt cells carry to {}, {}", belt.mTransRow, belt.mTransCol);
        if (belt.isHead && belt.isEnd)
            faults.Add("the belt cell at {}, {} is both head and end", belt.mRow, belt.mCol);
        // Belt lines count up from the front row of the start layout; the file's rows count down from the top.
        const int row = level.GridY() - belt.mRow;
        // A belt may lie on lines for which the file has no row, so the position is tested before
        // the cell is read; such a line has no brick to check.
        if (row >= 0 && row < level.GridY() && belt.mCol >= 1 && belt.mCol <= level.GridX() &&
            IsLarge(*level.mBlockDatas[row][belt.mCol - 1]))
            faults.Add("the belt at {}, {} carries a large brick", belt.mRow, belt.mCol);
    }
}

/// Iron holds up what comes down its column for good: what comes to rest on it has to stay in reach.
void CheckReach(Faults& faults, const LevelData& level) {
    for (const auto& [row, column] : IronsHoldingOutOfReach(level))
        faults.Add("row {}, column {}: the brick that comes to rest on this iron is out of every reach", row + 1,
                   column + 1);
}

/// Every kind of brick that a level can hold has come by this level, so that the player meets them all early.
constexpr int kAllKindsBy = 200;

// A level that is absent is passed over here, since CheckCampaign reports it as missing. The
// search ends at MoveBound, so kinds with higher numbers are not asked for.
void CheckEveryKindShown(std::vector<std::string>& faults, const Campaign& campaign) {
    std::map<BlockType, int> first;
    for (int number = 1; number <= std::min(kAllKindsBy, Campaign::kLevels); ++number)
        if (campaign.Levels().contains(number))
            for (const BlockRow& row : campaign.Build(number).mBlockDatas)
                for (const auto& cell : row)
                    first.try_emplace(cell->mBlockType, number);
    for (int kind = 1; kind <= static_cast<int>(MoveBound); ++kind) {
        const auto type = static_cast<BlockType>(kind);
        // Coins, gems and gifts belong to the events; boards come from a prop; ice lies on other bricks.
        if (!IsAnyOf(type, {Gold, Gem, Gift, Board, CoverIce, ContainIce}) && !first.contains(type))
            faults.push_back(fmt::format("kind {} has not come by level {}", kind, kAllKindsBy));
    }
}

/// A length is for a composed level, and drops some of its rows.
void CheckLengths(std::vector<std::string>& faults, const Campaign& campaign) {
    // RowsDropped tells two cases apart: no entry means that the level was not composed, while an
    // entry of 0 means that the length asked for was no shorter than the level already was.
    for (const auto& [number, rows] : campaign.LengthsAsked()) {
        const auto dropped = campaign.RowsDropped().find(number);
        if (dropped == campaign.RowsDropped().end())
            faults.push_back(fmt::format("level {}: has a length, but is not a composed level", number));
        else if (dropped->second == 0)
            faults.push_back(fmt::format("level {}: a length of {} rows drops none of its rows", number, rows));
    }
}

} // namespace

// An empty result means that the level passed. The faults come in the order of the checks, with
// cells row by row from the top of the file.
std::vector<std::string> CheckLevel(const LevelData& level, bool isDemo) {
    Faults faults;
    if (level.mColumn < kLeastColumns)
        faults.Add("a board needs at least {} columns", kLeastColumns);
    if (level.mStartBallCount < 1)
        faults.Add("the player needs a ball");
    const int lines = level.BoardLines();
    if (level.mStartRow < 1 || level.mStartRow >= lines)
        faults.Add("{} start rows do not fit a board of {} lines", level.mStartRow, lines);
    // The front row starts on line mStartRow + 1, and the launcher stands below the last line.
    if (!isDemo && lines - (std::min(level.mStartRow, level.GridY()) + 1) < kLeastRoundsToTheBottom)
        faults.Add("the front row starts too near the bottom");
    int numbered = 0;
    int sendIns = 0;
    int sendOuts = 0;
    for (int row = 0; row < level.GridY(); ++row) {
        // A row of the wrong length is left out of the cell checks, which index up to mColumn. Its
        // bricks aren't counted either, so "there is nothing to break" can follow from this fault.
        if (static_cast<int>(level.mBlockDatas[row].size()) != level.mColumn) {
            faults.Add("row {} is not {} cells long", row + 1, level.mColumn);
            continue;
        }
        // With 20 rows and 8 start rows this is 12: rows 0 to 11 wait, and row 12 is the top start
        // row. When the file has no more rows than start, it is 0 or less and nothing waits.
        const int firstStartRow = level.GridY() - level.mStartRow;
        const bool waits = row < firstStartRow;
        const bool isTopStartRow = row == firstStartRow && firstStartRow > 0;
        for (int column = 0; column < level.mColumn; ++column) {
            const BlockData& cell = *level.mBlockDatas[row][column];
            CheckCell(faults, level, cell, row, column, waits, isTopStartRow);
            numbered += IsNumbered(cell.mBlockType) ? 1 : 0;
            sendIns += cell.mBlockType == SendIn ? 1 : 0;
            sendOuts += cell.mBlockType == SendOut ? 1 : 0;
        }
    }
    if (faults.list.empty())
        CheckCovers(faults, level);
    if (numbered == 0)
        faults.Add("there is nothing to break");
    if (sendIns > 0 && sendOuts == 0)
        faults.Add("an entrance has no exit");
    CheckBelts(faults, level);
    if (faults.list.empty() && !isDemo)
        CheckReach(faults, level);
    return faults.list;
}

std::vector<std::string> CheckCampaign(const Campaign& campaign) {
    std::vector<std::string> faults;
    std::map<std::string, int> drawn;
    std::map<std::string, int> lastMotif;
    for (const auto& [number, blueprint] : campaign.Levels()) {
        const LevelData level = campaign.Build(number);
        if (level.mLeve != number)
            faults.push_back(fmt::format("level {}: the file says it is level {}", number, level.mLeve));
        for (const std::string& fault : CheckLevel(level))
            faults.push_back(fmt::format("level {}: {}", number, fault));
        if (number > Campaign::kLevels)
            continue; // The weekly contest's levels may share the campaign's motifs.
        // What stands before mColumn takes no part in the comparison, so two levels that differ
        // only there count as the same.
        std::string text = level.ToText();
        text.erase(0, text.find("\"mColumn\""));
        // emplace leaves an existing entry alone, so a third copy is reported against the first
        // level and not the second.
        if (const auto [twin, isNew] = drawn.emplace(text, number); !isNew)
            faults.push_back(fmt::format("level {}: the same as level {}", number, twin->second));
        // The gap runs from the motif's latest use, since the entry is replaced even after a
        // fault. The subtraction relies on the levels coming in rising order.
        for (const std::string& motif : blueprint.motifs) {
            if (const auto last = lastMotif.find(motif);
                last != lastMotif.end() && number - last->second < Campaign::kMotifGap)
                faults.push_back(
                    fmt::format("level {}: the motif {} came at level {} already", number, motif, last->second));
            lastMotif[motif] = number;
        }
    }
    CheckEveryKindShown(faults, campaign);
    CheckLengths(faults, campaign);
    for (int number = 1; number <= Campaign::kLevels; ++number)
        if (!campaign.Levels().contains(number))
            faults.push_back(fmt::format("level {}: missing", number));
    for (const Recipe& weekly : campaign.Book().weeklies) {
        int gems = 0;
        // The gems are counted in the built level and not in the recipe, so this compares the
        // board with the item_count that WriteWeeklies puts in the table.
        for (const BlockRow& row : campaign.Build(weekly.number).mBlockDatas)
            gems += static_cast<int>(std::ranges::count(row, Gem, [](const auto& cell) { return cell->mBlockType; }));
        if (gems != weekly.Number("gems"))
            faults.push_back(fmt::format("weekly level {}: {} gems where its row promises {}", weekly.number, gems,
                                         weekly.Number("gems")));
    }
    for (const Recipe& guide : campaign.Book().guides) {
        const LevelData demo = BuildDemo(guide);
        for (const std::string& fault : CheckLevel(demo, true))
            faults.push_back(fmt::format("guide {}: {}", guide.name, fault));
        for (const BlockRow& row : demo.mBlockDatas)
            for (const auto& cell : row)
                if (IsAnyOf(cell->mBlockType, {Gold, Gem, Gift}))
                    faults.push_back(fmt::format("guide {}: a demonstration holds no coin, gem or gift", guide.name));
    }
    return faults;
}

} // namespace vexa::levels
