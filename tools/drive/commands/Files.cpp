#include <filesystem>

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

const Command kSql("sql", [](Driver&, Arguments& args) {
    const std::string path = DataFile(args);
    if (!std::filesystem::exists(path))
        Fail("there is no {}", path);
    const std::string statement = args.Rest();
    Database database(path, "");
    database.Run(statement.c_str());
});

} // namespace

} // namespace vexa::drive
