#pragma once

namespace vexa {

/// What the player takes into a merge game.
struct CombineParam {
    /// The number of a piece that is on the board from the start; 0 for none.
    int initNum = 0;
    /// Whether the next piece is shown.
    bool canLookNext = false;
};

} // namespace vexa
