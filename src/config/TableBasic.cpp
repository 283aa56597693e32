/*
 * Loads a design table from its JSON asset and finds rows by ID. Init passes the text to FillData,
 * which has ReadRow fill blank rows column by column from the schema, and then indexes them with
 * ToDictionary. The index points into the rows, so it must be cleared before they are replaced.
 */
#include "config/TableBasic.h"

#include "config/rows/RowSchema.h"
#include "framework/resource/ResMngr.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace vexa {

const std::string& TableBasic::TableName() const {
    return mSchema.tableName;
}

const std::string& TableBasic::RecordName() const {
    return mSchema.recordName;
}

bool TableBasic::Init() {
    const auto asset = ResMngr::LoadAsset<DataAsset>("TableConfige/" + TableName());
    if (!asset || !Guard([&] { FillData(asset->Text()); })) {
        // The line is matched as it stands, without a blank before the name.
        Log::Error("read table meet error the table is{}", TableName());
        return false;
    }
    ToDictionary();
    return true;
}

void TableBasic::FillData(std::string_view data) {
    if (data.empty())
        return;
    const Json table = Json::Parse(data);
    const Json::Array& rows = table.Items();
    // Parsing comes first, so text that is not JSON leaves the old rows and their index in place.
    ClearData();
    Reset(rows.size());
    try {
        for (std::size_t i = 0; i < rows.size(); ++i)
            ReadRow(rows[i], RowAt(i));
    } catch (const JsonError&) {
        // Drops the rows read so far, so that no half-filled table remains.
        Reset(0);
        throw;
    }
}

void TableBasic::ReadRow(const Json& cells, RecordBasic& row) const {
    JsonFields field(cells);
    for (const Column& column : mSchema.columns)
        std::visit([&](auto member) { field(column.name, row.*member); }, column.member);
}

void TableBasic::Index(const RecordBasic& row) {
    // emplace keeps the first row with an ID; a later one stays in the table's list only.
    if (row.ID.empty() || !mDic.emplace(row.ID, &row).second)
        Log::Error("{} has a row whose ID is missing or repeated: \"{}\"", TableName(), row.ID);
}

const RecordBasic* TableBasic::FindRecord(std::string_view id) const {
    const auto found = mDic.find(id);
    return found == mDic.end() ? nullptr : found->second;
}

} // namespace vexa
