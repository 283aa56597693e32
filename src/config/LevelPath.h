#pragma once

#include <fmt/core.h>

#include <string>

namespace vexa {

constexpr const char* kLevelFolder = "LevelDatas";

/// The asset path of a level's file, such as "LevelDatas/400/200": levels lie in folders of two hundred.
inline std::string LevelPath(int level) {
    constexpr int kLevelsPerFolder = 200;
    return fmt::format("{}/{}/{}", kLevelFolder, level - level % kLevelsPerFolder + kLevelsPerFolder, level);
}

} // namespace vexa
