#pragma once

namespace vexa {

/// The side of a cell, in the board's own units.
inline constexpr float kCellSize = 124;
/// How much the picture of a brick grows for each further cell that it covers.
inline constexpr float kBrickPitch = 120;

/// What a view is to a ball that meets it.
enum class ShapType : int {
    Empty = 1,
    Brick = 2,
    Board = 3,   ///< A wall.
    Recover = 4, ///< The return line.
    Obstacle = 5,
    ReBound = 6, ///< The shield.
};

enum class BallType : int {
    Normal = 1,
    Extra = 2,
    Contain = 3,
    Ready = 4,
    Recover = 5,
    Add = 6,
    Prism = 7,
    NewUser = 8,
    Laser = 9,
    Bomb = 10,
    Light = 11,
};

} // namespace vexa
