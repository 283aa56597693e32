#include "Fuzz.h"

#include "config/LevelData.h"
#include "game/LevelRules.h"
#include "platform/base/Json.h"

namespace vexa::fuzz {

void Level(std::string_view input) {
    LevelData level;
    try {
        level = LevelData::Parse(input);
    } catch (const JsonError&) {
        return;
    }
    // The level editor saves what it loaded; the same file must come out again.
    const std::string text = level.ToText();
    Expect(LevelData::Parse(text).ToText() == text, "a level reads back as it was written");
    // The asset check runs the rules over every level file it is given.
    LevelRules::Check(level);
}

} // namespace vexa::fuzz
