// Tables that the game walks in row order, taking the first or the last row that the player has reached, or that it
// finds by the row's place. Rows out of order would skip a reward or stop the walk early.

#include "check/Inspection.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <optional>
#include <string>

namespace vexa::check {
namespace {

std::optional<int> NumberIn(const Row& row, const char* column) {
    return text::ParseInt(row.Text(column));
}

/// A column whose numbers climb from row to row.
struct Rising {
    const char* table;
    const char* column;
};

constexpr Rising kRising[] = {
    {"Table_LevelChest", "ID"}, // the next chest is the first whose number reaches the player's step
    {"Table_LevelChest", "NeedLevel"},   {"Table_TimeChest", "InitLevel"}, // the last stage reached applies
    {"Table_CombineWeight", "ID"}, // the first row that reaches the board's highest piece applies
    {"Table_StarCollectChest", "Count"}, {"Table_WeeklyChest", "Count"},
};

/// Two columns of a row that bound a range: the first below the second, or at most equal to it.
struct Bounds {
    const char* table;
    const char* low;
    const char* high;
    bool mayBeEqual;
};

constexpr Bounds kBounds[] = {
    {"Table_LevelGroup", "MinLevel", "MaxLevel", true},
    {"Table_AchiGoal", "DifNum", "GoalNum", false}, // the progress bar divides by the difference
    {"Table_BackAward", "LiveTimeMin", "LiveTimeMax", false},
    {"Table_WeeklyCorrect", "min_level", "max_level", true},
    {"Table_BeginGuide", "OpenLevel", "EndLevel", true},
};

/// Each row of `table` is `first`, `first` + 1 and so on, in that order; the game finds its rows by their place.
void ExpectNumberedByPlace(Inspection& inspection, const char* table, int first) {
    int expected = first;
    for (const Row& row : inspection.Rows(table)) {
        if (NumberIn(row, "ID") != expected)
            inspection.Report(row.place, fmt::format("the ID must be {}, its place in the table", expected));
        ++expected;
    }
}

const Rule kOrders("rows in order", [](Inspection& inspection) {
    for (const Rising& rising : kRising) {
        std::optional<int> last;
        for (const Row& row : inspection.Rows(rising.table)) {
            const int value = NumberIn(row, rising.column).value_or(0);
            if (last && value <= *last)
                inspection.Report(
                    row.place, fmt::format("the {} {} must be above the one before, {}", rising.column, value, *last));
            last = value;
        }
    }
    for (const Bounds& bounds : kBounds)
        for (const Row& row : inspection.Rows(bounds.table)) {
            const int low = NumberIn(row, bounds.low).value_or(0);
            const int high = NumberIn(row, bounds.high).value_or(0);
            if (bounds.mayBeEqual ? low > high : low >= high)
                inspection.Report(row.place, fmt::format("{} must be below {}{}", bounds.low,
                                                         bounds.mayBeEqual ? "or at " : "", bounds.high));
        }
    ExpectNumberedByPlace(inspection, "Table_TimeChest", 0);
    ExpectNumberedByPlace(inspection, "Table_StarAward", 1);
});

/// The groups of the map follow one another without a gap, and each star reward starts where the one before ended.
const Rule kRuns("runs of levels and stars", [](Inspection& inspection) {
    int nextLevel = 1;
    for (const Row& row : inspection.Rows("Table_LevelGroup")) {
        if (NumberIn(row, "MinLevel") != nextLevel)
            inspection.Report(row.place, fmt::format("MinLevel must be {}, after the group before", nextLevel));
        nextLevel = NumberIn(row, "MaxLevel").value_or(0) + 1;
    }
    int stars = 0;
    for (const Row& row : inspection.Rows("Table_StarAward")) {
        if (NumberIn(row, "Dif") != stars)
            inspection.Report(row.place, fmt::format("Dif must be {}, the stars of the steps before", stars));
        const int goal = NumberIn(row, "Goal").value_or(0);
        if (goal <= 0)
            inspection.Report(row.place, "Goal must be above 0");
        stars = NumberIn(row, "Dif").value_or(0) + goal;
    }
});

} // namespace
} // namespace vexa::check
