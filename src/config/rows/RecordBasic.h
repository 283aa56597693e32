#pragma once

#include <string>

namespace vexa {

struct RowSchema;

template <class Row>
class Table;

/// The base of every row of a design table. Members are spelt as the columns of the table files are.
struct RecordBasic {
    std::string ID; // unique within its table, and compared exactly
};

} // namespace vexa
