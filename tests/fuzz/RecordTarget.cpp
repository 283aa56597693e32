#include "Fuzz.h"

#include "data/GameRecord.h"
#include "platform/base/JsonFields.h"

namespace vexa::fuzz {

void Record(std::string_view input) {
    std::optional<GameRecord> record;
    try {
        // As the game loads it: a damaged text leaves the player without a record, and nothing is saved over it.
        record = FromJsonText<std::optional<GameRecord>>(input);
    } catch (const JsonError&) {
        return;
    }
    if (!record)
        return;
    const std::string saved = ToJsonText(*record);
    Expect(ToJsonText(FromJsonText<GameRecord>(saved)) == saved, "a record reads back as it was saved");
}

} // namespace vexa::fuzz
