/*
 * Turns the text cells of the endless mode's tables into numbers once, at load, and answers
 * lookups from the parsed copies. ToDictionary passes the rows through ConvertRows, which runs
 * each conversion under Guard so that one bad row does not cost the others. Lookups hand out
 * pointers into the parsed lists, which hold only until the table is loaded again.
 */
#include "config/ClassicTables.h"

#include <algorithm>
#include <optional>

#include "config/TypeExtend.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vexa {
namespace {

using IntPair = std::pair<int, int>;

// Only a wrong number of parts gives nullopt. A part that is not an integer throws from ToInt,
// past the callers' own complaints, and costs the whole row in ConvertRows.
std::optional<IntPair> ParsePair(std::string_view entry, char separator) {
    const std::vector<std::string> parts = text::Split(entry, separator);
    if (parts.size() != 2)
        return std::nullopt;
    return IntPair(TypeExtend::ToInt(parts[0]), TypeExtend::ToInt(parts[1]));
}

/// Reads "a,b|a,b". An entry that is not a pair is logged and left out.
std::vector<IntPair> ParsePairs(std::string_view cell, std::string_view complaint) {
    std::vector<IntPair> pairs;
    for (const std::string& entry : text::Split(cell, '|')) {
        if (const auto pair = ParsePair(entry, ','))
            pairs.push_back(*pair);
        else
            Log::Error("{}{}", complaint, cell);
    }
    return pairs;
}

/// A row that cannot be converted is logged and left out.
template <class Parsed, class Row>
std::vector<Parsed> ConvertRows(const std::vector<const Row*>& rows, Parsed (*convert)(const Row&)) {
    std::vector<Parsed> parsed;
    for (const Row* row : rows)
        Guard([&] { parsed.push_back(convert(*row)); });
    return parsed;
}

} // namespace

LevelRandom LevelRandom::GetLevelRandom(const Record_LevelRandom& row) {
    LevelRandom group;
    group.ID = row.ID;
    group.id = TypeExtend::ToInt(row.ID);
    for (const std::string& entry : text::Split(row.brick_weight, '|')) {
        const auto pair = ParsePair(entry, ',');
        if (!pair) {
            Log::Error("随机组表砖块权重格式错误:{}", row.brick_weight);
            // Reading ends here, but the group keeps the pairs before the bad entry: "3,10|x|4,5"
            // leaves only (3,10).
            break;
        }
        group.brick_weight.push_back(*pair);
    }
    return group;
}

LevelStage LevelStage::GetLevelStage(const Record_LevelStage& row) {
    LevelStage stage;
    stage.ID = row.ID;
    // "11-20" gives min_row 11 and max_row 20. Without a pair both stay 0, and the stage remains
    // in the list.
    if (const auto range = ParsePair(row.ID, '-'))
        std::tie(stage.min_row, stage.max_row) = *range;
    else
        Log::Error("行号范围配置错误:{}", row.ID);
    stage.random_group = TypeExtend::SplitInts(row.group_id, ',');
    stage.brick_count = ParsePairs(row.brick_count, "阶段表砖块数量配置错误:");
    stage.double_weight = ParsePairs(row.double_pro, "血量翻倍配置错误:");
    // The total of the weights is kept beside them: "0,70|2,30" gives 100.
    for (const auto& [count, weight] : stage.double_weight)
        stage.all_double_weight += weight;
    return stage;
}

void Table_LevelRandom::ToDictionary() {
    Table::ToDictionary();
    mGroups = ConvertRows(DataList(), LevelRandom::GetLevelRandom);
}

const LevelRandom* Table_LevelRandom::GetLevelRandomFromID(std::string_view id) const {
    const auto found = std::ranges::find(mGroups, id, &LevelRandom::ID);
    return found == mGroups.end() ? nullptr : &*found;
}

void Table_LevelStage::ToDictionary() {
    Table::ToDictionary();
    mStages = ConvertRows(DataList(), LevelStage::GetLevelStage);
}

const LevelStage* Table_LevelStage::GetLevelStageFromRow(int row) const {
    for (const LevelStage& stage : mStages)
        if (stage.min_row <= row && row <= stage.max_row)
            return &stage;
    // No stage holds the row. With stages 1-10 and 11-20, row 25 gets the second; a row below the
    // first stage or in a gap between two also ends up here.
    return mStages.empty() ? nullptr : &*std::ranges::max_element(mStages, {}, &LevelStage::max_row);
}

} // namespace vexa
