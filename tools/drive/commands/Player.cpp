// Commands that show and change the player's record.
#include "Command.h"
#include "data/GlobalData.h"

namespace vexa::drive {
namespace {

Json LoadedRecord() {
    if (!GlobalData::HasRecord())
        Fail("there is no record before the login");
    return ToJson(GlobalData::Record());
}

void MergeIntoRecord(Driver&, Arguments& args) {
    Json merged = LoadedRecord();
    const Json changes = Json::Parse(args.Rest());
    for (const auto& [name, value] : changes.Members()) {
        if (!merged.Find(name))
            Fail("the record has no member \"{}\"", name);
        merged.Set(name, value);
    }
    FromJson<GameRecord>(merged); // Throws for a member of the wrong kind, while nothing has changed yet.
    // In place, because the tasks and events share parts of the record with it.
    GlobalData::SafeModifyValue([&](GameRecord& record) { FromJson(changes, record); });
}

const Command kRecord("record", [](Driver&, Arguments&) { return Json::Object{{"record", LoadedRecord()}}; });
const Command kSetRecord("set-record", MergeIntoRecord);

} // namespace
} // namespace vexa::drive
