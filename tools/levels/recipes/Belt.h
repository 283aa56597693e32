#pragma once

#include "config/LevelData.h"

#include <string_view>
#include <vector>

namespace vexa::levels {

/// A conveyor belt, given by its two ends and its corners. It is a ring when it ends where it starts; otherwise what
/// leaves at its end comes back in at its head.
struct Belt {
    /// Columns count from 1 at the left, rows from 1 at the level's last row upward.
    struct Point {
        int column = 0;
        int row = 0;
        bool operator==(const Point&) const = default;
    };

    std::vector<Point> corners;

    /// Reads "1,3 9,3". Throws std::invalid_argument.
    static Belt Parse(std::string_view text);
    std::vector<ConveyorData> Cells() const;
};

} // namespace vexa::levels
