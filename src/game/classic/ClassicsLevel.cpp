/*
 * Builds one row at a time. The row number selects a stage, and the stage yields a brick group and
 * a number of bricks. A random placement is drawn for that number, each site in it draws a
 * weighted brick, and one gap, if there is any, gets an add-ball cell; last, some bricks may have
 * their hit points doubled. The current stage and its group are remembered between calls, while
 * the day's coin bricks are counted in the preferences and so outlast the object.
 */
#include "game/classic/ClassicsLevel.h"

#include <algorithm>
#include <bit>

#include "board/GameHelp.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "framework/PlayerKey.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"

namespace vexa {
namespace {

bool IsObstacle(BlockType kind) {
    return HasTrait(kind, Trait::EndlessObstacle);
}

bool HasHitPoints(BlockType kind) {
    return HasTrait(kind, Trait::HitPoints);
}

int RandomIndex(size_t size) {
    return Random::Range(0, static_cast<int>(size));
}

/// Draws from (value, weight) pairs; the zero value when nothing has any weight.
template <class Value>
Value DrawWeighted(const std::vector<std::pair<Value, int>>& entries) {
    int total = 0;
    for (const auto& entry : entries)
        total += entry.second;
    // The upper bound is exclusive, so weights 3 and 1 give a draw from 1 to 4: 1 to 3 fall to the
    // first entry and 4 to the second. An entry of weight 0 never brings the rest down to 0 and is
    // never drawn.
    int rest = Random::Range(1, total + 1);
    for (const auto& [value, weight] : entries)
        if ((rest -= weight) <= 0)
            return value;
    return {};
}

void SetCoinsToday(int count) {
    Prefs::SetString(PlayerKey::TodayCoin, fmt::format("{}|{}", CommonTools::GetAllDay(), count));
}

/// The coin bricks made today, which are stored as "day|count".
int GetCoin() {
    const auto parts = text::Split(Prefs::GetString(PlayerKey::TodayCoin, "0|0"), '|');
    // A text that is not made of two parts counts as no coins.
    if (parts.size() != 2)
        return 0;
    // The count stands while the stored day is today or later, so setting the clock back does not
    // clear it. An earlier day starts again from 0.
    if (text::ParseInt64(parts[0]).value_or(0) >= CommonTools::GetAllDay())
        return text::ParseInt(parts[1]).value_or(0);
    SetCoinsToday(0);
    return 0;
}

int RandomBrickCount(const LevelStage& stage) {
    int count = 0;
    // The ranges add up: 2 to 3 and 0 to 1 together give 2 to 4 bricks. The caller checks the sum
    // against the width of the row.
    for (const auto& [least, most] : stage.brick_count) {
        if (least > most)
            Log::Error("The stage from row {} has a brick count from {} to {}", stage.min_row, least, most);
        count += Random::Range(least, most + 1);
    }
    return count;
}

// The candidates are a copy of the list but share the cells with the row, so erasing one leaves
// the row whole while doubling does reach it. A chosen brick is erased, and so is doubled at most
// once.
void DoubleHPToBrick(const LevelStage& stage, BlockRow candidates) {
    std::erase_if(candidates, [](const auto& cell) { return !HasHitPoints(cell->mBlockType); });
    for (int count = DrawWeighted(stage.double_weight); count > 0 && !candidates.empty(); --count) {
        const auto chosen = candidates.begin() + RandomIndex(candidates.size());
        (*chosen)->mHp *= 2;
        candidates.erase(chosen);
    }
}

BlockData GetEmptyBlockData() {
    return {};
}

std::nullopt_t NoRow(const char* reason) {
    Log::Write(LogLevel::Error, reason);
    return std::nullopt;
}

} // namespace

ClassicsLevel::ClassicsLevel()
    : mDayCoinMax(GameConfig::CoinMaxCount()), mObstacleMaxCount(GameConfig::RowObstacleCount()) {
    // The position of a weight is its number of balls: "5,3,1" gives one ball weight 5, two balls
    // 3 and three balls 1. An unreadable entry counts as 0 and keeps its place, so those after it
    // do not shift.
    for (const std::string& weight : text::Split(GameConfig::AddBallWeight(), ','))
        mAddBallWeights.emplace_back(mAddBallWeights.size() + 1, text::ParseInt(weight).value_or(0));
    SiteCoding();
}

void ClassicsLevel::SiteCoding() {
    // Files each bit pattern under its number of set bits: 5, binary 101, stands for bricks in
    // columns 0 and 2 and goes into list 2. The columns must stay below 16, or the 16-bit counter
    // would wrap round and the loop never end.
    for (std::uint16_t sites = 0; sites < 1 << kColumns; ++sites)
        mSiteCoding[std::popcount(sites)].push_back(sites);
}

std::optional<BlockRow> ClassicsLevel::CreatOneLineBlock(int row) {
    const auto* stages = TableManager::GetTable<Table_LevelStage>();
    const LevelStage* stage = stages ? stages->GetLevelStageFromRow(row) : nullptr;
    if (!stage)
        return NoRow("没有配置该行的阶段数据");

    const auto* groups = TableManager::GetTable<Table_LevelRandom>();
    const LevelRandom* group =
        groups ? groups->GetLevelRandomFromID(std::to_string(GetRandomGroupID(*stage))) : nullptr;
    if (!group)
        return NoRow("没有配置该随机组的随机数据");

    const int brickCount = RandomBrickCount(*stage);
    // The count is used as an index into the placements, so it must be checked before the row is
    // made.
    if (brickCount < 0 || brickCount > kColumns)
        return NoRow("随机的个数不符合范围！！！");

    BlockRow cells = CreateBlockData(brickCount, *group, row);
    DoubleHPToBrick(*stage, cells);
    return cells;
}

int ClassicsLevel::GetRandomGroupID(const LevelStage& stage) {
    // Stores the stage and compares it with the previous one by address, so a new group is drawn
    // only when the stage changes. A stage without groups yields 0.
    if (std::exchange(mCurrentStage, &stage) != &stage)
        mGroupId = stage.random_group.empty() ? 0 : stage.random_group[RandomIndex(stage.random_group.size())];
    return mGroupId;
}

BlockRow ClassicsLevel::CreateBlockData(int brickCount, const LevelRandom& group, int row) const {
    const auto& placements = mSiteCoding[brickCount];
    const std::uint16_t sites = placements[RandomIndex(placements.size())];
    // Picks the gap that gets the add-ball cell. With three gaps the draw is 0, 1 or 2; a draw of
    // 1 passes the first gap, falls to 0 and matches at the second. After that it is negative and
    // matches no more. A full row never reaches the test.
    int gapsBeforeAddBall = Random::Range(0, kColumns - brickCount);
    int obstacles = 0;
    bool hasCoin = false;

    BlockRow cells;
    for (int column = 0; column < kColumns; ++column) {
        BlockData cell;
        if (sites >> column & 1)
            cell = RandomBlockData(group, row, {.noCoin = hasCoin, .noObstacle = obstacles >= mObstacleMaxCount});
        else if (gapsBeforeAddBall-- == 0)
            cell = GetAddBallBlockData();
        else
            cell = GetEmptyBlockData();
        // Updated after each cell, so the limits passed for the next site cover what the row
        // already holds.
        obstacles += IsObstacle(cell.mBlockType);
        hasCoin |= cell.mBlockType == BlockType::Gold;
        cells.push_back(std::make_shared<BlockData>(cell));
    }
    return cells;
}

BlockData ClassicsLevel::RandomBlockData(const LevelRandom& group, int row, Limits limits) const {
    const int coins = GetCoin();
    // The daily limit is joined to the limit of one coin brick for a row.
    limits.noCoin |= coins >= mDayCoinMax;

    std::vector<std::pair<const Record_Brick*, int>> allowed;
    for (const auto& [id, weight] : group.brick_weight) {
        const auto* brick = TableManager::GetRecord<Record_Brick>(id);
        if (!brick) {
            Log::Error("The brick group {} names the unknown brick {}", group.id, id);
            continue;
        }
        const auto kind = static_cast<BlockType>(brick->blockType);
        if (HasTrait(kind, Trait::BlocksColumn))
            Log::Error("非法砖块：{}", brick->blockType);
        else if (!(limits.noCoin && kind == BlockType::Gold) && !(limits.noObstacle && IsObstacle(kind)))
            allowed.emplace_back(brick, weight);
    }

    // Bricks left out above take their weight with them, so the others share the whole draw. If
    // none remains, the site stays a default cell.
    const Record_Brick* chosen = DrawWeighted(allowed);
    if (!chosen)
        return {};
    const auto kind = static_cast<BlockType>(chosen->blockType);
    // A coin brick counts towards the day as soon as it is made, whether or not the player ever
    // reaches it.
    if (kind == BlockType::Gold)
        SetCoinsToday(coins + 1);
    return {.mBlockType = kind,
            .mDirType = static_cast<DirctionType>(chosen->dirType),
            .bOpen = chosen->open,
            .mHp = HasHitPoints(kind) ? row : 0,
            .mIceValue = chosen->iceValue,
            .mBallValue = chosen->ballValue};
}

BlockData ClassicsLevel::GetAddBallBlockData() const {
    // When no entry has any weight, the draw gives 0 balls.
    return {.mBlockType = BlockType::AddBall, .mBallValue = DrawWeighted(mAddBallWeights)};
}

} // namespace vexa
