#include "check/Inspection.h"
#include "config/LevelPath.h"
#include "game/LevelRules.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/AssetLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa::check {
namespace {

/// Every shipped level plays as it was designed and can be won.
const Rule kLevels("levels", [](Inspection& inspection) {
    const std::filesystem::path resources = AssetLibrary::Get().DataFolder() + "/" + AssetLayout::kUnpackedFolder;
    if (!std::filesystem::is_directory(resources / kLevelFolder))
        return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / kLevelFolder)) {
        if (!file.is_regular_file() || file.path().extension() != TextAsset::kExtension)
            continue;
        const std::string place = std::filesystem::relative(file.path(), resources).string();
        inspection.Attempt(place, [&] {
            std::ostringstream text;
            text << std::ifstream(file.path()).rdbuf();
            for (const std::string& fault : LevelRules::Check(LevelData::Parse(text.str())))
                inspection.Report(place, fault);
        });
    }
});

} // namespace
} // namespace vexa::check
