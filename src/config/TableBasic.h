#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/rows/RecordBasic.h"

namespace vexa {

class Json;

/// What all design tables share: loading the asset, reading rows by their schema, and finding a row by its ID.
class TableBasic {
public:
    virtual ~TableBasic() = default;
    TableBasic(const TableBasic&) = delete;
    TableBasic& operator=(const TableBasic&) = delete;

    const std::string& TableName() const;
    const std::string& RecordName() const;

    /// Loads the table's asset. One that is missing or damaged is logged, and leaves the table empty.
    bool Init();
    /// Replaces the rows with those of a JSON array; empty text changes nothing. Throws JsonError.
    /// The new rows are not found by ID until ToDictionary has run.
    void FillData(std::string_view data);
    /// Indexes the rows by ID. A row whose ID is missing or taken is logged and cannot be found.
    virtual void ToDictionary() = 0;

    bool IsInit() const { return !mDic.empty(); }
    void ClearData() { mDic.clear(); }

    const RecordBasic* FindRecord(std::string_view id) const;

protected:
    explicit TableBasic(const RowSchema& schema) : mSchema(schema) {}

    void Index(const RecordBasic& row);

private:
    /// Replaces the rows with that many blank ones.
    virtual void Reset(std::size_t count) = 0;
    virtual RecordBasic& RowAt(std::size_t index) = 0;

    void ReadRow(const Json& cells, RecordBasic& row) const;

    const RowSchema& mSchema;
    std::unordered_map<std::string_view, const RecordBasic*> mDic; // the keys are the rows' own IDs
};

/// The reader of the table whose rows are `Row`.
template <class Row>
class Table : public TableBasic {
public:
    using Record = Row;

    Table() : TableBasic(Row::Schema()) {}

    /// The rows in table order.
    const std::vector<const Row*>& DataList() const { return mDataList; }
    /// For the collection screens, which sort the list in place. The rows themselves never move or change.
    std::vector<const Row*>& DataList() { return mDataList; }

    const Row* GetRecord(std::string_view id) const { return static_cast<const Row*>(FindRecord(id)); }

    void ToDictionary() override {
        ClearData();
        for (const Row& row : mRows)
            Index(row);
    }

private:
    void Reset(std::size_t count) override {
        mRows.assign(count, Row{});
        mDataList.clear();
        for (const Row& row : mRows)
            mDataList.push_back(&row);
    }
    RecordBasic& RowAt(std::size_t index) override { return mRows[index]; }

    std::vector<Row> mRows;
    std::vector<const Row*> mDataList;
};

} // namespace vexa
