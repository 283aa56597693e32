#pragma once

#include <memory>
#include <vector>

#include "game/GameBase.h"

namespace vexa {

/// A game with a board of cells, as its bricks and balls see it: what they ask of the game they are on. The merge mode
/// has no such board and is a GameBase alone.
class BoardGame : public GameBase {
public:
    /// Removes every dead brick from the board at once.
    virtual void Clean() = 0;
    /// Whether the player's volleys, kills and pick-ups in this game count: a demonstration's do not.
    virtual bool CountsForPlayer() const { return true; }

    /// The cells of a line from left to right, or of a column from top to bottom; empty outside the board.
    std::vector<Lattice*> GridsOfLine(int line) const;
    std::vector<Lattice*> GridsOfRow(int row) const;
    /// Null outside the board.
    virtual Lattice* GridsOfRL(int line, int row) const = 0;
    /// Sends the event to the brick of each cell; a brick under several of them hears it once for each.
    virtual void SubjectMsg(const std::vector<Lattice*>& grids, SceneEvt evt) = 0;

    /// Makes a brick part of the level: it must be destroyed for a win, and snapshots keep it.
    virtual void AddBrick(std::shared_ptr<Brick> brick) = 0;
    virtual void BrickAttachGrid(Brick* brick, Lattice* grid, bool tachPos) = 0;
    virtual void BrickUnAttachGrid(Brick* brick, Lattice* grid) = 0;

    /// Scores one destroyed brick.
    virtual void AddScore(int hp, Vec2 pos) = 0;
    virtual bool CheckInGameArea(Vec2 pos) const = 0;
    virtual Vec2 ShootPos() const = 0;

protected:
    BoardGame() = default;
};

} // namespace vexa
