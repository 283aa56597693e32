#pragma once

#include "config/rows/RecordBasic.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexa {

/// What the cells of a column stand for. The asset build uses it to refuse a cell that names nothing.
enum class Content {
    Plain,
    Translation, // never empty
    TextKey,     // the ID of a Table_Language row
    Award,       // "prop:count,prop:count"
    Sprite,
    Texture, // a name in "UI/UITexture/"
    Template,
    Clip,
    LevelFile,
    Id,     // the ID of a row of another table
    IdList, // such IDs, separated by commas
};

/// One column of a design table, and the member of the row that receives it.
struct Column {
    using Member =
        std::variant<std::string RecordBasic::*, int RecordBasic::*, float RecordBasic::*, bool RecordBasic::*>;

    template <class Row, class Value>
    Column(std::string_view name, Value Row::*member, Content content = Content::Plain, std::string_view table = {})
        : name(name), member(static_cast<Value RecordBasic::*>(member)), content(content), table(table) {}

    template <class Value>
    bool Holds() const {
        return std::holds_alternative<Value RecordBasic::*>(member);
    }

    std::string_view name;
    Member member;
    Content content;
    std::string_view table; // where an Id or IdList points
};

/// The names and columns of one design table. The game reads rows by it and the asset build checks them by it.
struct RowSchema {
    /// The ID column is added by itself; `inherited` are the columns of a base shared with other tables.
    RowSchema(std::string_view name, const std::vector<Column>& own, const std::vector<Column>& inherited = {});

    /// The column of exactly that name, or null.
    const Column* Find(std::string_view column) const;

    std::string tableName;  // "Table_Prop"
    std::string recordName; // "Record_Prop"
    std::vector<Column> columns;
};

/// The schemas of the tables that the game loads, in loading order.
std::vector<const RowSchema*> RegisteredSchemas();

} // namespace vexa
