#pragma once

#include "config/rows/PlayRows.h"

namespace vexa {

/// The sprite that warns of a hard level; empty for an ordinary one.
inline const char* DifficultyMark(const Record_Level& level) {
    switch (level.GameDifficulty) {
    case 1:
        return "Map_icon_Difficulty";
    case 2:
        return "Map_icon_Difficulty2";
    default:
        return "";
    }
}

} // namespace vexa
