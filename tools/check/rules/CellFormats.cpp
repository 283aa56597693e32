// Cells that hold small lists of their own, each with its own separators, or a number of a few kinds. The game reads a
// malformed one as nothing, or stops reading the row there, so they are checked here.

#include "check/Inspection.h"
#include "config/LevelData.h"
#include "config/rows/ProgressRows.h"
#include "config/rows/ShopRows.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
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
    // A condition of another kind would be dropped, and the feature would open at once.
    const auto isKnownKind = [](const std::string& condition) {
        return condition.starts_with("1,") || condition.starts_with("2,");
    };
    for (const Row& row : inspection.Rows("Table_FuncOpen")) {
        const std::string conditions = row.Text("Confige");
        Expect(inspection, row, "Confige",
               conditions.empty() || (IsListOf(conditions, ';', ',', 2) &&
                                      std::ranges::all_of(text::Split(conditions, ';'), isKnownKind)),
               "\"kind,value;..\" of the kinds 1 and 2");
    }
});

const Rule kClearOneLife("clear-one-life levels", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_ClearOneLifeLevel"))
        for (const std::string& level : text::Split(row.Text("level_group"), ';'))
            inspection.Require(row.place, "Table_Level", text::ParseInt(level) ? level : "?" + level);
});

const Rule kDailyTasks("daily tasks", [](Inspection& inspection) {
    // What a task may count, as the task list knows it.
    static constexpr std::string_view kConditions[] = {
        "Online_Time",      "Break_The_Bricks",       "Get_Stars", "Enter_Endless_Mode",
        "Enter_Merge_Mode", "Three_Stars_Pass_Level", "Use_Props", "Pass_Level",
        "Merge_Max_Number", "First_Pass_Level",
    };
    std::map<std::string, int> pools;
    for (const Row& row : inspection.Rows("Table_DailyTask")) {
        Expect(inspection, row, "Condition_Key",
               std::ranges::find(kConditions, row.Text("Condition_Key")) != std::end(kConditions), "a task condition");
        ++pools[row.Text("Difficulty")];
        // The mark beside a task: none, the plain one, or one of its numbered siblings.
        if (const int logo = text::ParseInt(row.Text("Logo")).value_or(0); logo > 0)
            inspection.Require(row.place, "sprite", "Map_icon_Difficulty" + (logo == 1 ? "" : std::to_string(logo)));
    }
    // Each day draws one task of each difficulty, and a task that is swapped makes way for another of its pool.
    if (!inspection.Rows("Table_DailyTask").empty())
        for (const char* difficulty : {"1", "2", "3"})
            if (pools[difficulty] < 2)
                inspection.Report("Table_DailyTask",
                                  fmt::format("the daily draw needs two tasks of the difficulty {}", difficulty));
});

/// Number columns that the game reads as one of a few kinds, or as a share.
struct Span {
    const char* table;
    const char* column;
    float least;
    float most;
};

constexpr Span kSpans[] = {
    {"Table_Level", "Type", 0, 2},
    {"Table_Level", "GameDifficulty", 0, 2},
    {"Table_WeeklyLevel", "grade", 1, 5},
    {"Table_ClearOneLifeLevel", "phase", 1, 3},
    {"Table_DailyTask", "Difficulty", 1, 3},
    {"Table_Prop", "Type", static_cast<int>(PropType::Coin), static_cast<int>(PropType::BrickBrokenEffect)},
    {"Table_AchiGoal", "Goal", static_cast<int>(AchiType::BrickNum), static_cast<int>(AchiType::FirstPassNum)},
    {"Table_Brick", "blockType", static_cast<int>(BlockType::None), static_cast<int>(kLastBlockType)},
    {"Table_Brick", "dirType", static_cast<int>(DirctionType::None), static_cast<int>(DirctionType::DtoR)},
    {"Table_Sound", "volume", 1, 100}, // per cent; a row without one is never heard
    {"Table_GiftBarrier", "ShowRate", 0, 1},
    {"Table_TimeChest", "InitRate", 0, 1},
    {"Table_TimeChest", "PassRate", 0, 1},
    {"Table_TimeChest", "UnPassRate", 0, 1},
};

const Rule kSpansRule("number ranges", [](Inspection& inspection) {
    for (const Span& span : kSpans)
        for (const Row& row : inspection.Rows(span.table)) {
            const std::string cell = row.Text(span.column);
            const std::optional<float> value = cell.empty() ? 0.0F : text::ParseFloat(cell); // as the game reads it
            Expect(inspection, row, span.column, value && *value >= span.least && *value <= span.most,
                   fmt::format("{} to {}", span.least, span.most));
        }
});

/// What the store sells, and how the shop sells it.
const Rule kStore("store products", [](Inspection& inspection) {
    std::map<std::string, std::string> products;
    for (const Row& row : inspection.Rows("Table_Product"))
        if (const auto [first, isNew] = products.emplace(row.Text("GP_ProductID"), row.place); !isNew)
            inspection.Report(row.place, fmt::format("the store product \"{}\" is sold at {} already",
                                                     row.Text("GP_ProductID"), first->second));
    for (const Row& row : inspection.Rows("Table_Shop")) {
        Record_Shop item;
        item.BuyType = row.Text("BuyType");
        Expect(inspection, row, "BuyType", item.IsForSale(), "\"rule/period\" of a period 0, 1, 7, 30 or 365");
    }
    // A purchase credits what the item shows; a purchase made good later credits what its product holds.
    for (const char* table : {"Table_Shop", "Table_Gift"})
        for (const Row& row : inspection.Rows(table))
            if (const Row* product = inspection.FindRow("Table_Product", row.Text("ProductConfigID"));
                product && product->Text("Award") != row.Text("Award"))
                inspection.Report(row.place, fmt::format("the Award \"{}\" is not its product's, \"{}\"",
                                                         row.Text("Award"), product->Text("Award")));
});

} // namespace
} // namespace vexa::check
