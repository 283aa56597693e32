/*
 * Reads and parses level files and holds one level as current; a level read by number and one
 * handed in both pass through the same start-row fix-up.
 */
#include "game/LevelDataManager.h"

#include "config/LevelPath.h"
#include "framework/Debuger.h"
#include "framework/resource/ResMngr.h"
#include "platform/base/JsonFields.h"

namespace vexa {
namespace {

/// What a start-row count of 0 in a file stands for.
constexpr int kDefaultStartRows = 4;

std::optional<std::string> ReadText(const std::string& path) {
    std::optional<std::string> text;
    // The callback fills a local by reference, so it has to run before LoadAsset returns.
    ResMngr::GlobalHolder().LoadAsset<TextAsset>(path, [&text](std::shared_ptr<TextAsset> asset) {
        if (asset)
            text = asset->Text();
    });
    return text;
}

} // namespace

std::string LevelDataManager::GetFullPath(int level) {
    return LevelPath(level);
}

std::shared_ptr<LevelData> LevelDataManager::ReadLevelFile(const std::string& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text)
        throw std::runtime_error("there is no level file " + path);
    return std::make_shared<LevelData>(LevelData::Parse(*text));
}

void LevelDataManager::LoadLevelData(int level) {
    if (mCurrentLevelData && mCurrentLevelData->mLeve == level)
        return;
    // Reading comes before replacing, so a throw here leaves the previous level current.
    SetLevelData(ReadLevelFile(GetFullPath(level)));
    Debuger::LogFormat("Load {} level data success.", level);
}

// The level must not be null, and the fix-up writes to the caller's own object.
void LevelDataManager::SetLevelData(std::shared_ptr<LevelData> level) {
    mCurrentLevelData = std::move(level);
    PostProcessExcess();
}

void LevelDataManager::PostProcessExcess() {
    Debuger::LogWarning("这些代码应该移至编辑器存盘部分");
    // A count of 0 becomes 4; LevelRules.cpp keeps its own copy of this default, so change both
    // together.
    if (mCurrentLevelData->mStartRow == 0)
        mCurrentLevelData->mStartRow = kDefaultStartRows;
}

bool LevelDataManager::ReadInfos() {
    const std::optional<std::string> text = ReadText(fmt::format("{}/levelDataInfos", kLevelFolder));
    // Without a file, an index read earlier stays.
    if (text)
        mLevelInfos = FromJsonText<std::map<int, std::string>>(*text);
    return text.has_value();
}

} // namespace vexa
