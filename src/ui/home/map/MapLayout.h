#pragma once

#include <algorithm>

namespace vexa::MapLayout {

constexpr int kLevelsPerGroup = 15;
/// Row objects of the map, reused as it scrolls.
constexpr int kRowCount = 12;
constexpr int kButtonsPerLine = 5;

/// The group that holds a level, counting from 1.
constexpr int GroupOfLevel(int level) {
    return level / kLevelsPerGroup + (level % kLevelsPerGroup != 0 ? 1 : 0);
}

/// The level on a button of a group's detail. The three lines of five read upward from the bottom left like a snake:
/// the bottom line left to right, the middle line right to left, the top line left to right.
constexpr int LevelOfButton(int index, int minLevel, int maxLevel) {
    if (index < kButtonsPerLine)
        return minLevel + 2 * kButtonsPerLine + index;
    if (index < 2 * kButtonsPerLine)
        return maxLevel - kButtonsPerLine - (index - kButtonsPerLine);
    return minLevel + (index - 2 * kButtonsPerLine);
}

/// The lowest group on the rows when they hold `lowest` and the eleven above it, kept within the map's groups: near
/// the last group the rows shift down, and fewer groups than rows leave the upper rows spare.
constexpr int FirstGroupOfRows(int lowest, int groupCount) {
    return std::max(1, std::min(lowest, groupCount - kRowCount + 1));
}

} // namespace vexa::MapLayout
