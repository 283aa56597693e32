/*
 * Compares the rows of the constants table with kConstants, the list of constants that the code
 * knows by key and type. One rule goes both ways: it looks up each listed constant and tests its
 * text against the type, then looks for rows that the list does not hold. The other two read a few
 * constants by key, to compare bounds that belong together and to find the rows that an ID list
 * names. These two pass over a constant without a row, so they can run in any order with the
 * first.
 */
#include "config/rows/Constants.h"
#include "check/Inspection.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexa::check {
namespace {

constexpr const char* kTable = "Table_Confige";
constexpr const char* kValue = "Confige";

bool IsInt(const std::string& value) {
    return text::ParseInt(value).has_value();
}

bool IsFloat(const std::string& value) {
    return text::ParseFloat(value).has_value();
}

// The items are counted as well as parsed: with a leastItems of 3, "4,5" fails although both are
// numbers.
bool IsList(const std::string& value, bool (*isItem)(const std::string&), int leastItems) {
    const std::vector<std::string> items = text::Split(value, ',');
    return std::ssize(items) >= leastItems && std::ranges::all_of(items, isItem);
}

// A line may be shorter than the first but not longer, judged by its commas. With a leastColumns
// of 2, "1,2,3;4,5" passes, while "1,2;3,4,5" fails because the second line has two commas and the
// first only one.
bool IsGrid(const std::string& value, int leastColumns) {
    const std::vector<std::string> lines = text::Split(value, ';');
    return std::ranges::all_of(lines, [&](const std::string& line) {
        return IsList(line, IsInt, leastColumns) && std::ranges::count(line, ',') <= std::ranges::count(lines[0], ',');
    });
}

/// What the value should have been; empty when it is that.
std::string Expectation(const ConstantInfo& constant, const std::string& value) {
    const int least = constant.leastItems;
    switch (constant.type) {
    case ConstantType::Int:
        return IsInt(value) ? "" : "a whole number";
    case ConstantType::Float:
        return IsFloat(value) ? "" : "a number";
    case ConstantType::IntList:
        return IsList(value, IsInt, least) ? "" : fmt::format("a list of at least {} whole numbers", least);
    case ConstantType::FloatList:
        return IsList(value, IsFloat, least) ? "" : fmt::format("a list of at least {} numbers", least);
    case ConstantType::IntGrid:
        return IsGrid(value, least) ? "" : fmt::format("rows of {} or more whole numbers, the longest first", least);
    case ConstantType::Text:
    case ConstantType::Award:
        break;
    }
    // Text and Award get here by their break and only have to be non-empty. The returned words
    // complete the sentence "... must be" in kEveryConstant, so a new phrase has to fit after it.
    return value.empty() ? "filled in" : "";
}

/// The game can only log a missing or malformed constant and fall back on its shipped value or zero, so it has to be
/// caught here.
const Rule kEveryConstant("constants", [](Inspection& inspection) {
    for (const ConstantInfo& constant : kConstants) {
        const Row* row = inspection.FindRow(kTable, std::string(constant.key));
        if (!row) {
            inspection.Report(kTable, fmt::format("the constant \"{}\" is missing", constant.key));
            continue;
        }
        if (const std::string expected = Expectation(constant, row->Text(kValue)); !expected.empty())
            inspection.Report(row->place, fmt::format("\"{}\" must be {}", constant.key, expected));
        // Expectation only asks whether an award is empty; its content is tested here.
        if (constant.type == ConstantType::Award)
            inspection.RequireAward(row->place, row->Text(kValue));
    }
    // The other direction: a row whose ID matches no key in kConstants, such as a misspelt one.
    for (const Row& row : inspection.Rows(kTable))
        if (std::ranges::find(kConstants, row.Text("ID"), &ConstantInfo::key) == std::end(kConstants))
            inspection.Report(row.place, fmt::format("the game has no constant \"{}\"", row.Text("ID")));
});

/// Bounds that come in pairs: a range read the wrong way round never picks anything.
const Rule kConstantRanges("constant ranges", [](Inspection& inspection) {
    // Gives nothing for a missing row or a value that is no number, and expectBelow then skips the
    // pair instead of comparing it with a made-up zero.
    const auto number = [&](const char* key) {
        const Row* row = inspection.FindRow(kTable, key);
        return row ? text::ParseFloat(row->Text(kValue)) : std::nullopt;
    };
    // With orEqual false, 3 and 3 are reported; with it true they pass, and only 4 and 3 would be.
    const auto expectBelow = [&](const char* low, const char* high, bool orEqual) {
        const std::optional<float> first = number(low);
        const std::optional<float> second = number(high);
        if (first && second && (orEqual ? *first > *second : *first >= *second))
            inspection.Report(kTable, fmt::format("\"{}\" must be below {}\"{}\"", low, orEqual ? "or at " : "", high));
    };
    expectBelow("rocketMin", "rocketMax", false); // the most is never drawn
    expectBelow("fissionRowBeg", "fissionRowEnd", true);
    expectBelow("time1", "time2", true);

    // These hold several ranges in one value: in "5,10;20,15" the first pair passes and the second
    // is reported. A missing row yields no pairs, so row is not null inside the loop.
    for (const char* key : {"TryUseBallLevel", "ShowLuckyBuffTime", "TryGoldLineLevel"}) {
        const Row* row = inspection.FindRow(kTable, key);
        for (const std::string& pair : row ? text::Split(row->Text(kValue), ';') : std::vector<std::string>{}) {
            const std::vector<std::string> bounds = text::Split(pair, ',');
            const auto first = text::ParseFloat(bounds.front());
            const auto last = text::ParseFloat(bounds.size() > 1 ? bounds[1] : "");
            if (first && last && *first > *last)
                inspection.Report(row->place, fmt::format("\"{}\" must run from the first to the last", key));
        }
    }
});

const Rule kIdConstants("constants that name rows", [](Inspection& inspection) {
    for (const auto& [key, table] : {std::pair{"TryUserBallID", "Table_Ball"}, {"TurnTableAwards", "Table_Buff"}})
        if (const Row* row = inspection.FindRow(kTable, key))
            for (const std::string& id : text::Split(row->Text(kValue), ','))
                inspection.Require(row->place, table, id);
});

} // namespace
} // namespace vexa::check
