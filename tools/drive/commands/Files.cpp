#include <filesystem>
#include <string>
#include <utility>

#include "Command.h"
#include "Driver.h"
#include "platform/base/Database.h"
#include "platform/engine/Device.h"

namespace vexa::drive {

namespace {

/// A file of the data folder, which a script names by its name alone.
std::string DataFile(Arguments& args) {
    const std::string name = args.Word();
    if (name.find('/') != std::string::npos || name.starts_with("."))
        Fail("expected the name of a file in the data folder, found {}", name);
    return (std::filesystem::path(Device::Current().dataFolder) / name).string();
}

const Command kLose("lose", [](Driver&, Arguments& args) {
    const std::string path = DataFile(args);
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix);
});

/// A column's value: null, or its text read as JSON where it is JSON (a number, or an object stored as text), else
/// the text itself.
Json ColumnJson(const Database::Rows& rows, int column) {
    if (rows.IsNull(column))
        return Json();
    const std::string text = rows.Text(column);
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return Json(text);
    }
}

const Command kSql("sql", [](Driver&, Arguments& args) {
    const std::string path = DataFile(args);
    if (!std::filesystem::exists(path))
        Fail("there is no {}", path);
    const std::string statement = args.Rest();
    Database database(path, "");
    Database::Rows rows = database.Query(statement.c_str());
    Json answer = Json::Array{};
    while (rows.Next()) {
        Json row = Json::Array{};
        for (int column = 0; column < rows.Columns(); ++column)
            row.Append(ColumnJson(rows, column));
        answer.Append(std::move(row));
    }
    return Json::Object{{"rows", answer}};
});

} // namespace

} // namespace vexa::drive
