#pragma once

namespace vexa {

class Game_Normal;

/// Puts the first rows of a designed level on the board, its last row lowest.
void PlaceStartRows(Game_Normal& game);

/// Moves the bricks of a designed level down by the height of the next row, and lets that row enter.
void DropBrick(Game_Normal& game);

} // namespace vexa
