/*
 * Joins the rows of several JSON files into one array and notes where each came from. The rows are
 * parsed by the library and their lines found by a second scan of the text, and the two are
 * matched by index. mRows and mPlaces grow together, so the nth row and the nth place belong to
 * each other.
 */
#include "pack/Table.h"

#include <nlohmann/json.hpp>

namespace vexa::pack {
namespace {

/// The line on which each element of a valid JSON array of objects starts.
std::vector<int> LinesOfRows(const std::string& json) {
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Braces inside strings do not count, and a backslash skips the next character, so that an
        // escaped quote does not end the string.
        const char c = json[i];
        if (c == '\n')
            ++line;
        else if (c == '\\')
            ++i;
        else if (c == '"')
            inString = !inString;
        else if (!inString && c == '{' && depth++ == 0)
            lines.push_back(line);
        else if (!inString && c == '}')
            --depth;
    }
    return lines;
}

nlohmann::ordered_json ParseRows(const Source& source) {
    try {
        auto rows = nlohmann::ordered_json::parse(source.text);
        if (!rows.is_array() || !std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.is_object(); }))
            throw SourceError(source.PlaceOf(0), "a table is an array of objects");
        return rows;
    } catch (const nlohmann::json::parse_error& error) {
        const std::string message = error.what();
        // The parser counts bytes from 1, PlaceOf from 0. The library's own prefix, up to the
        // first colon and space, is dropped.
        throw SourceError(source.PlaceOf(error.byte - 1), message.substr(message.find(": ") + 2));
    }
}

} // namespace

void Table::Add(const Source& source) {
    const nlohmann::ordered_json rows = ParseRows(source);
    // The scan relies on valid JSON, so it has to follow ParseRows.
    const std::vector<int> lines = LinesOfRows(source.text);
    for (size_t i = 0; i < rows.size(); ++i) {
        mRows += (mRows.empty() ? "\n" : ",\n") + rows[i].dump();
        mPlaces += source.name + ":" + std::to_string(lines[i]) + "\n";
    }
}

std::string Table::ToJson() const {
    return "[" + mRows + "\n]\n";
}

} // namespace vexa::pack
