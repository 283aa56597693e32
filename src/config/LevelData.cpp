/*
 * Turns a level's JSON text into a LevelData and back. Parse fills the level through the Fields
 * methods, whose quoted names are the keys in the file, and returns it only after CheckShape has
 * accepted the board and its rows. ToText goes the other way and strips each cell of the members
 * that equal a default BlockData.
 */
#include "config/LevelData.h"

#include <algorithm>

#include "platform/base/JsonFields.h"

namespace vexa {
namespace {

// Far beyond any playable level; they keep a damaged file from exhausting the memory.
constexpr int kMaxBoardSide = 100;
constexpr int kMaxStartBalls = 10000;

bool IsBoardSide(int cells) {
    return cells >= 1 && cells <= kMaxBoardSide;
}

bool IsUsableCell(const std::shared_ptr<BlockData>& cell) {
    return cell && cell->size_x <= kMaxBoardSide && cell->size_y <= kMaxBoardSide;
}

void CheckShape(const LevelData& level) {
    // BoardLines ignores mRow at the standard width of 9, so mRow is not tested there; a level of
    // 12 columns needs an mRow from 1 to 100.
    if (!IsBoardSide(level.mColumn) || !IsBoardSide(level.BoardLines()))
        throw JsonError("the level's board has an impossible size");
    if (level.mStartBallCount > kMaxStartBalls)
        throw JsonError("the level starts with too many balls");
    for (const BlockRow& row : level.mBlockDatas)
        if (std::ssize(row) != level.mColumn || !std::ranges::all_of(row, IsUsableCell))
            throw JsonError("a row of the level does not hold one usable cell for each column");
}

Json WithoutDefaults(const Json& cell) {
    static const Json kDefaults = ToJson(BlockData{});
    Json::Object members = cell.IsObject() ? cell.Members() : Json::Object{};
    // A cell with mHp 5 and all else at its default keeps mHp alone. The defaults come from
    // BlockData's initializers, so changing one of those changes what is written.
    std::erase_if(members, [](const auto& member) { return member.second == kDefaults[member.first]; });
    return members;
}

} // namespace

void BlockData::Fields(JsonFields& field) {
    field("mBlockType", mBlockType)("mDirType", mDirType)("mRotateType", mRotateType)("bOpen", bOpen)("mHp", mHp);
    field("mIceValue", mIceValue)("mBallValue", mBallValue)("color", color)("size_x", size_x)("size_y", size_y);
}

void ConveyorData::Fields(JsonFields& field) {
    field("mDirType", mDirType)("isHead", isHead)("isEnd", isEnd);
    field("mRow", mRow)("mCol", mCol)("mTransRow", mTransRow)("mTransCol", mTransCol);
}

void LevelData::Fields(JsonFields& field) {
    field("mLeve", mLeve)("mColumn", mColumn)("mRow", mRow)("mStartRow", mStartRow);
    field("mStartBallCount", mStartBallCount)("mBlockDatas", mBlockDatas)("mConveyDatas", mConveyDatas);
}

LevelData LevelData::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    JsonFields reader(json);
    LevelData level;
    level.Fields(reader);
    CheckShape(level);
    return level;
}

std::string LevelData::ToText() const {
    Json json = ToJson(*this);
    Json::Array rows;
    for (const Json& row : json["mBlockDatas"].Items()) {
        Json::Array cells;
        for (const Json& cell : row.Items())
            cells.push_back(WithoutDefaults(cell));
        rows.emplace_back(std::move(cells));
    }
    // Set waits until the loop is over, since the loop reads the very array that this replaces.
    json.Set("mBlockDatas", std::move(rows));
    return json.Dump();
}

} // namespace vexa
