/*
 * Checks the tables of the endless and the merge mode, whose cells pack lists of numbers. The
 * endless rows are copied into records and read by the config classes' own parsers, so the check
 * sees the values those parsers produce; the merge weights are split here. Each row is read inside
 * its own Attempt call, under the row's place.
 */
#include "check/Inspection.h"
#include "config/ClassicTables.h"
#include "config/TypeExtend.h"
#include "config/rows/RowSchema.h"
#include "game/classic/ClassicsLevel.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

namespace vexa::check {
namespace {

// Fills only the string members; columns of other types keep the record's defaults. The schema
// holds pointers to members, and get_if returns a pointer to one, hence the two stars: one to
// reach the member pointer, one to apply it.
template <class Record>
Record TextCellsOf(const Row& row) {
    Record record;
    for (const Column& column : Record::Schema().columns)
        if (const auto* member = std::get_if<std::string RecordBasic::*>(&column.member))
            record.** member = row.Text(column.name);
    return record;
}

/// The endless mode's stages name groups, and its groups name bricks.
const Rule kEndless("endless mode", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_LevelRandom"))
        inspection.Attempt(row.place, [&] {
            for (const auto& entry : LevelRandom::GetLevelRandom(TextCellsOf<Record_LevelRandom>(row)).brick_weight)
                inspection.Require(row.place, "Table_Brick", std::to_string(entry.first));
        });
    for (const Row& row : inspection.Rows("Table_LevelStage"))
        inspection.Attempt(row.place, [&] {
            const LevelStage stage = LevelStage::GetLevelStage(TextCellsOf<Record_LevelStage>(row));
            for (const int group : stage.random_group)
                inspection.Require(row.place, "Table_LevelRandom", std::to_string(group));
            // A row gets one draw from each range, added up; more than a row holds makes no row at all.
            int most = 0;
            // The ranges 1,3 and 2,4 can add up to 7 bricks, and that sum of the upper ends is
            // what has to fit in kColumns.
            for (const auto& [least, rangeMost] : stage.brick_count) {
                if (least < 0 || least > rangeMost)
                    inspection.Report(row.place, fmt::format("the brick count {},{} is no range", least, rangeMost));
                most += rangeMost;
            }
            if (most > ClassicsLevel::kColumns)
                inspection.Report(row.place, fmt::format("a row could get {} bricks, more than its {} cells", most,
                                                         ClassicsLevel::kColumns));
        });
});

/// The merge mode draws its pieces by per cent.
const Rule kMergeWeights("merge weights", [](Inspection& inspection) {
    // The second number of each pair is the weight: "2,60|4,40" gives 100 and passes. A pair
    // without a second number makes at throw, within Attempt.
    for (const Row& row : inspection.Rows("Table_CombineWeight"))
        inspection.Attempt(row.place, [&] {
            int sum = 0;
            for (const std::string& pair : text::Split(row.Text("Weight"), '|'))
                sum += TypeExtend::SplitInts(pair, ',').at(1);
            if (sum != 100)
                inspection.Report(row.place, "the weights add up to " + std::to_string(sum) + ", not to 100");
        });
});

} // namespace
} // namespace vexa::check
