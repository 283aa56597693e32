/*
 * Builds one reader for each registered row type, loads it and keeps it under its table name. The
 * lookups go through that name, and the header's templates cast the result, so two row types must
 * not share one.
 */
#include "config/TableManager.h"

#include <array>

#include "config/rows/RowSchema.h"
#include "platform/base/Log.h"

namespace vexa {
namespace {

/// A row whose table has lookups of its own names its reader; all others get the plain one.
template <class Row>
std::unique_ptr<TableBasic> MakeReader() {
    if constexpr (requires { typename Row::Reader; })
        return std::make_unique<typename Row::Reader>();
    else
        return std::make_unique<Table<Row>>();
}

template <class... Rows>
std::array<std::unique_ptr<TableBasic>, sizeof...(Rows)> MakeReaders(RowList<Rows...>) {
    return {MakeReader<Rows>()...};
}

} // namespace

bool TableManager::Init() {
    for (std::unique_ptr<TableBasic>& table : MakeReaders(RegisteredRows{})) {
        const std::string& name = table->TableName();
        if (!table->Init())
            Log::Error("table init faild the table is: {}", name);
        // A reader that failed to load is kept as well and simply has no rows. The key is a view
        // of the schema's string, which has to outlive the map.
        mTables[name] = std::move(table);
    }
    return true;
}

TableBasic* TableManager::GetTableType(std::string_view className) {
    const auto& tables = Instance().mTables;
    const auto found = tables.find(className);
    return found == tables.end() ? nullptr : found->second.get();
}

TableBasic* TableManager::Find(const RowSchema& schema) {
    return GetTableType(schema.tableName);
}

} // namespace vexa
