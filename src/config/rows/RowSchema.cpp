/*
 * Builds the column list of a table, looks columns up by name and gathers the registered schemas.
 */
#include "config/rows/RowSchema.h"

#include "config/rows/RegisteredRows.h"

#include <algorithm>

namespace vexa {

RowSchema::RowSchema(std::string_view name, const std::vector<Column>& own, const std::vector<Column>& inherited)
    : tableName("Table_" + std::string(name)),
      recordName("Record_" + std::string(name)), columns{{"ID", &RecordBasic::ID}} {
    // ID comes first, then the table's own columns, then the inherited ones; Find returns the
    // first match.
    columns.insert(columns.end(), own.begin(), own.end());
    columns.insert(columns.end(), inherited.begin(), inherited.end());
}

const Column* RowSchema::Find(std::string_view column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

std::vector<const RowSchema*> RegisteredSchemas() {
    // The empty RowList argument exists so that Rows can be deduced; the braces keep the list's
    // order.
    return []<class... Rows>(RowList<Rows...>) { return std::vector{&Rows::Schema()...}; }(RegisteredRows{});
}

} // namespace vexa
