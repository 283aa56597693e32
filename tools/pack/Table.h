#pragma once

#include "pack/Source.h"

#include <string>
#include <vector>

namespace vexa::pack {

/// The rows of one design table, joined from its source files.
class Table {
public:
    /// Appends the rows of a JSON array of objects.
    void Add(const Source& source);

    /// One JSON array, a row to the line.
    std::string ToJson() const;
    /// "file:line" of each row, a row to the line, with which vexa-check points at the sources.
    const std::string& Places() const { return mPlaces; }

private:
    std::string mRows;
    std::string mPlaces;
};

} // namespace vexa::pack
