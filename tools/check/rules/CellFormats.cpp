// Cells that hold small lists of their own, each with its own separators. The game reads a malformed one as nothing, or
// stops reading the row there, so they are checked here.

#include "check/Inspection.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::check {
namespace {

bool IsWhole(const std::string& text) {
    return text::ParseInt(text).has_value();
}

/// Every item of `cell`, split at `separator`, is `parts` whole numbers joined by `joint`.
bool IsListOf(const std::string& cell, char separator, char joint, std::size_t parts) {
    const std::vector<std::string> items = text::Split(cell, separator);
    return std::ranges::all_of(items, [&](const std::string& item) {
        const std::vector<std::string> numbers = text::Split(item, joint);
        return numbers.size() == parts && std::ranges::all_of(numbers, IsWhole);
    });
}

void Expect(Inspection& inspection, const Row& row, std::string_view column, bool fits, std::string_view form) {
    if (!fits)
        inspection.Report(row.place, fmt::format("{} \"{}\" is not {}", column, row.Text(column), form));
}

/// The ranges in which a whole-number column must lie.
void ExpectRange(Inspection& inspection, const Row& row, std::string_view column, int least, int most) {
    const std::optional<int> value = text::ParseInt(row.Text(column));
    Expect(inspection, row, column, value && *value >= least && *value <= most, fmt::format("{} to {}", least, most));
}

const Rule kTimeChest("time chest cells", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_TimeChest")) {
        const std::string target = row.Text("TargetLevelWeight");
        Expect(inspection, row, "TargetLevelWeight", IsWhole(target) || IsListOf(target, ',', ':', 2),
               "\"levels\" or \"levels:weight,..\"");
        bool prizes = true;
        for (const std::string& entry : text::Split(row.Text("BoxDate"), ',')) {
            const std::vector<std::string> parts = text::Split(entry, ':');
            const std::vector<std::string> range = text::Split(parts.back(), '-');
            prizes = prizes && parts.size() == 2 && IsWhole(parts[0]) && range.size() == 2 &&
                     std::ranges::all_of(range, IsWhole) && *text::ParseInt(range[0]) <= *text::ParseInt(range[1]);
        }
        Expect(inspection, row, "BoxDate", prizes, "\"count:least-most,..\"");
    }
});

const Rule kFuncOpen("feature conditions", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_FuncOpen"))
        Expect(inspection, row, "Confige", row.Text("Confige").empty() || IsListOf(row.Text("Confige"), ';', ',', 2),
               "\"kind,value;..\"");
});

const Rule kClearOneLife("clear-one-life levels", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_ClearOneLifeLevel")) {
        ExpectRange(inspection, row, "phase", 1, 3);
        for (const std::string& level : text::Split(row.Text("level_group"), ';'))
            inspection.Require(row.place, "Table_Level", text::ParseInt(level) ? level : "?" + level);
    }
});

const Rule kDailyTasks("daily tasks", [](Inspection& inspection) {
    // What a task may count, as the task list knows it.
    static constexpr std::string_view kConditions[] = {
        "Online_Time",      "Break_The_Bricks",       "Get_Stars", "Enter_Endless_Mode",
        "Enter_Merge_Mode", "Three_Stars_Pass_Level", "Use_Props", "Pass_Level",
        "Merge_Max_Number", "First_Pass_Level",
    };
    for (const Row& row : inspection.Rows("Table_DailyTask")) {
        Expect(inspection, row, "Condition_Key",
               std::ranges::find(kConditions, row.Text("Condition_Key")) != std::end(kConditions), "a task condition");
        ExpectRange(inspection, row, "Difficulty", 1, 3);
        // The mark beside a task: none, the plain one, or one of its numbered siblings.
        if (const int logo = text::ParseInt(row.Text("Logo")).value_or(0); logo > 0)
            inspection.Require(row.place, "sprite", "Map_icon_Difficulty" + (logo == 1 ? "" : std::to_string(logo)));
    }
});

const Rule kLevelKinds("level kinds", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_Level")) {
        ExpectRange(inspection, row, "Type", 0, 2);
        ExpectRange(inspection, row, "GameDifficulty", 0, 2);
    }
    for (const Row& row : inspection.Rows("Table_WeeklyLevel"))
        ExpectRange(inspection, row, "grade", 1, 5);
});

const Rule kMergeWeightOrder("merge weight order", [](Inspection& inspection) {
    // The merge mode takes the first row whose number reaches the board's highest piece.
    int last = 0;
    for (const Row& row : inspection.Rows("Table_CombineWeight")) {
        const int id = text::ParseInt(row.Text("ID")).value_or(0);
        if (id <= last)
            inspection.Report(row.place, fmt::format("the ID {} must be above the one before, {}", id, last));
        last = id;
    }
});

} // namespace
} // namespace vexa::check
