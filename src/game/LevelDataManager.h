#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/LevelData.h"
#include "framework/Singleton.h"

namespace vexa {

/// Finds and reads level files, and keeps the level being played until the game is left.
class LevelDataManager : public Singleton<LevelDataManager> {
public:
    /// Such as "LevelDatas/400/200": levels lie in folders of two hundred.
    static std::string GetFullPath(int level);
    /// Reads any level file as it is written. Throws when it is missing or malformed.
    static std::shared_ptr<LevelData> ReadLevelFile(const std::string& path);

    /// Makes that level the current one, reading its file unless it already is. Throws like ReadLevelFile.
    void LoadLevelData(int level);
    /// Makes a level that comes from no shipped file the current one.
    void SetLevelData(std::shared_ptr<LevelData> level);
    const std::shared_ptr<LevelData>& CurrentLevelData() const { return mCurrentLevelData; }
    void ReleaseLevelData() { mCurrentLevelData.reset(); }

    /// Reads the optional index of notes on the levels; false when there is none.
    bool ReadInfos();
    const std::map<int, std::string>& LevelInfos() const { return mLevelInfos; }

private:
    friend class Singleton<LevelDataManager>;
    LevelDataManager() = default;

    void PostProcessExcess();

    std::shared_ptr<LevelData> mCurrentLevelData;
    std::map<int, std::string> mLevelInfos;
};

} // namespace vexa
