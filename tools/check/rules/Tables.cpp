/*
 * Checks the tables as a whole against the schemas that the game registers. One rule walks the
 * rows of each schema's table and tests the ID, the type of each field and what the cell refers
 * to. Another compares the list of shipped table files with the schemas in both directions, and
 * the last compares the placeholders of translations with the English text. The schema drives the
 * first two, so a newly registered table is covered without a change here.
 */
#include "check/Inspection.h"
#include "config/rows/RowSchema.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexa::check {
namespace {

// The result is compared with the library's paths as plain text, so it must be spelled just as
// they are.
std::string AssetOf(const RowSchema& schema) {
    return AssetLayout::kTableFolder + schema.tableName + DataAsset::kExtension;
}

// The member pointer is there only to deduce Value, the type of the column. The converted value is
// dropped, since only whether the conversion succeeds matters.
template <class Value>
void ReadAs(Value RecordBasic::*, const Json& cell) {
    FromJson<Value>(cell);
}

// Walks the fields that the row has, not the columns of the schema, so a column that the row
// leaves out is not reported here.
void CheckFields(Inspection& inspection, const RowSchema& schema, const Row& row) {
    for (const auto& cell : row.cells.Members()) {
        if (const Column* column = schema.Find(cell.first))
            inspection.Attempt(row.place + ": " + cell.first,
                               [&] { std::visit([&](auto member) { ReadAs(member, cell.second); }, column->member); });
        else
            inspection.Report(row.place, fmt::format("{} has no field \"{}\"", schema.tableName, cell.first));
    }
}

// Compares addresses, not contents: a row is a duplicate when the lookup of its ID leads to
// another row. This needs Rows and FindRow to refer to the same stored rows, so a loop that copied
// its rows would report each one.
void CheckId(Inspection& inspection, const RowSchema& schema, const Row& row) {
    const std::string id = row.Text("ID");
    if (id.empty())
        inspection.Report(row.place, "the row has no ID");
    else if (const Row* first = inspection.FindRow(schema.tableName, id); first != &row)
        inspection.Report(row.place, fmt::format("the ID \"{}\" is already used at {}", id, first->place));
}

void CheckContent(Inspection& inspection, const Column& column, const Row& row) {
    const std::string cell = row.Text(column.name);
    const auto require = [&](std::string_view kind) { inspection.Require(row.place, kind, cell); };
    switch (column.content) {
    case Content::Plain:
        return;
    case Content::Translation:
        if (text::Trim(cell).empty())
            inspection.Report(row.place, fmt::format("the {} text is empty", column.name));
        return;
    case Content::TextKey:
        return require("text");
    case Content::Award:
        return inspection.RequireAward(row.place, cell);
    case Content::Sprite:
        return require("sprite");
    case Content::Texture:
        // An empty cell is passed on without the folder; with it, the name would no longer be
        // empty and would read as a texture called "UI/UITexture/".
        return inspection.Require(row.place, "texture", cell.empty() ? cell : "UI/UITexture/" + cell);
    case Content::Template:
        return require("template");
    case Content::Clip:
        return require("clip");
    case Content::LevelFile:
        return require("level");
    case Content::Id:
        // Only number columns get this exception; in a text column "0" is looked up like another
        // ID.
        if (!column.Holds<int>() || cell != "0") // A number cannot be left empty, so 0 names nothing.
            require(column.table);
        return;
    case Content::IdList:
        for (const std::string& id : text::Split(cell, ','))
            inspection.Require(row.place, column.table, id);
        return;
    }
}

/// Every row fits its table's schema, has an ID of its own, and names only things that exist.
const Rule kRows("table rows", [](Inspection& inspection) {
    for (const RowSchema* schema : RegisteredSchemas()) {
        for (const Row& row : inspection.Rows(schema->tableName)) {
            CheckId(inspection, *schema, row);
            CheckFields(inspection, *schema, row);
            for (const Column& column : schema->columns)
                CheckContent(inspection, column, row);
        }
    }
});

/// The tables that ship are exactly those that the game loads.
const Rule kTableList("table list", [](Inspection& inspection) {
    // Filled while looking for missing tables, then used to find surplus ones, so the second loop
    // has to come after the first.
    std::set<std::string> expected;
    for (const RowSchema* schema : RegisteredSchemas()) {
        expected.insert(AssetOf(*schema));
        if (!AssetLibrary::Get().Has(AssetOf(*schema)))
            inspection.Report(schema->tableName, "the table is missing");
    }
    for (const std::string& path : AssetLibrary::Get().Paths())
        if (path.starts_with(AssetLayout::kTableFolder) && !expected.contains(path))
            inspection.Report(path, "the game has no such table");
});

/// A translation that loses its "{0}" would show no number.
const Rule kPlaceholders("text placeholders", [](Inspection& inspection) {
    for (const Row& row : inspection.Rows("Table_Language")) {
        for (const char* mark : {"{0}", "{1}", "{2}"}) {
            // Tells only whether the mark occurs, not how often: "{0} of {0}" agrees with "{0}". A
            // mark that a translation adds is reported just like one it loses.
            const auto uses = [&](std::string_view column) { return row.Text(column).find(mark) != std::string::npos; };
            for (const auto& [language, cell] : row.cells.Members())
                if (language != "ID" && uses(language) != uses("English"))
                    inspection.Report(row.place, fmt::format("{} and English disagree about {}", language, mark));
        }
    }
});

} // namespace
} // namespace vexa::check
