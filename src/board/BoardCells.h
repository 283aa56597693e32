#pragma once

#include <memory>
#include <vector>

#include "config/LevelData.h"
#include "framework/events/SceneEvt.h"

namespace vexa {

class Brick;
class BoardGame;
class Lattice;

/// Every cell, line by line from the top left.
std::vector<Lattice*> AllCells(const BoardGame& game);

/// Every brick on the board once, however many cells it covers, in the order of the cell where it is first met.
std::vector<std::shared_ptr<Brick>> BricksOnBoard(const BoardGame& game);

/// The cells, in the same order, whose brick is alive and accepted. A large brick is listed once for each of its cells.
std::vector<Lattice*> CellsWithBrick(const BoardGame& game, bool (*accepts)(const Brick&));

/// The cells that a bomb or laser on the centre cell reaches. A cross lists its centre twice; a direction that is not
/// a reach gives none.
std::vector<Lattice*> CellsInReach(const BoardGame& game, const Lattice& centre, DirctionType reach);

/// Whether the brick is of a kind that draws lightning (BrickFacts).
bool DrawsLightning(const Brick& brick);

/// The step in columns (x) and lines (y, downward) of the headings L, U, R and D; zero for any other direction.
struct CellStep {
    int columns = 0;
    int lines = 0;

    bool IsZero() const { return columns == 0 && lines == 0; }
};
CellStep StepOf(DirctionType heading);

/// One thing for each of the four reaches.
template <class T>
struct ByReach {
    T horizontal, vertical, cross, around;

    /// Empty for a direction that is not a reach.
    T operator[](DirctionType reach) const {
        switch (reach) {
        case DirctionType::Horizontal:
            return horizontal;
        case DirctionType::Vertical:
            return vertical;
        case DirctionType::Cross:
            return cross;
        case DirctionType::Around:
            return around;
        default:
            return T{};
        }
    }
};

/// Sends the event to everything in reach of the brick and shows the reach's effect on it.
void Blast(Brick& source, DirctionType reach, SceneEvt evt, const ByReach<const char*>& effects);
/// The same for one reach and its effect.
void Blast(Brick& source, DirctionType reach, SceneEvt evt, const char* effect);

} // namespace vexa
