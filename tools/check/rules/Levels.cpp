#include "check/Inspection.h"
#include "config/LevelData.h"
#include "config/LevelPath.h"
#include "game/LevelRules.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace vexa::check {
namespace {

/// Every shipped level plays as it was designed and can be won, lies where the game looks for it, and says which level
/// it is: the game keeps the level it read last, by that number, and does not read its file again.
const Rule kLevels("levels", [](Inspection& inspection) {
    const std::filesystem::path resources = AssetLibrary::Get().DataFolder() + "/" + AssetLayout::kUnpackedFolder;
    if (!std::filesystem::is_directory(resources / kLevelFolder))
        return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / kLevelFolder)) {
        if (!file.is_regular_file() || file.path().extension() != TextAsset::kExtension)
            continue;
        const std::filesystem::path relative = std::filesystem::relative(file.path(), resources);
        const std::string place = relative.string();
        const std::optional<int> number = text::ParseInt(file.path().stem().string()); // not a guide's demonstration
        if (number && std::filesystem::path(relative).replace_extension().generic_string() != LevelPath(*number))
            inspection.Report(place, fmt::format("the level {} belongs at {}", *number, LevelPath(*number)));
        inspection.Attempt(place, [&] {
            std::ostringstream text;
            text << std::ifstream(file.path()).rdbuf();
            const LevelData level = LevelData::Parse(text.str());
            if (number && level.mLeve != *number)
                inspection.Report(place, fmt::format("mLeve is {}, not the level's number {}", level.mLeve, *number));
            for (const std::string& fault : LevelRules::Check(level, !number))
                inspection.Report(place, fault);
        });
    }
    for (const Row& row : inspection.Rows("Table_Level"))
        inspection.Require(row.place, "level", LevelPath(text::ParseInt(row.Text("ID")).value_or(0)));
});

} // namespace
} // namespace vexa::check
