#pragma once

#include <memory>

#include "config/ClassicTables.h"
#include "config/EventTables.h"
#include "config/rows/RegisteredRows.h"
#include "framework/SubModule.h"

namespace vexa {

/// Loads all design tables at start-up and keeps them, read-only, for the rest of the run. Tables and rows are asked
/// for by class. Before Init, and for a table that failed to load, there simply are no rows.
class TableManager : public SubModule<TableManager> {
public:
    bool Init() override;
    bool IsInited() const override { return !mTables.empty(); }

    /// The row with exactly that ID, or null.
    template <class Row>
    static const Row* GetRecord(std::string_view id) {
        const TableBasic* table = Find(Row::Schema());
        return table ? static_cast<const Row*>(table->FindRecord(id)) : nullptr;
    }
    template <class Row>
    static const Row* GetRecord(int id) {
        return GetRecord<Row>(std::to_string(id));
    }
    static const Record_Prop* GetProp(std::string_view id) { return GetRecord<Record_Prop>(id); }

    /// The reader of that class; null before Init and for a table that the game does not load.
    template <class Reader>
    static Reader* GetTable() {
        return static_cast<Reader*>(Find(Reader::Record::Schema()));
    }

    /// All rows of a table, in its order.
    template <class Row>
    static const std::vector<const Row*>& Rows() {
        static const std::vector<const Row*> kNone;
        const Table<Row>* table = GetTable<Table<Row>>();
        return table ? table->DataList() : kNone;
    }

    /// The reader with that class name, such as "Table_Prop", or null.
    static TableBasic* GetTableType(std::string_view className);

private:
    friend class Singleton<TableManager>;
    TableManager() = default;

    static TableBasic* Find(const RowSchema& schema);

    std::unordered_map<std::string_view, std::unique_ptr<TableBasic>> mTables; // by class name
};

} // namespace vexa
