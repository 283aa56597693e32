#pragma once

namespace vexa {

class GameBase;

/// A snapshot of a game between two rounds, kept in memory for the rollback prop.
class GameDataRecord {
public:
    virtual ~GameDataRecord() = default;

    virtual void Save(const GameBase& game) = 0;
    /// Takes the game's balls again, leaving the rest of the snapshot as it was.
    virtual void SaveBalls(const GameBase& game) = 0;
    /// Rebuilds the bricks and balls on an emptied board.
    virtual void Recover(GameBase& game) const = 0;
    virtual int RoundCount() const = 0;
};

} // namespace vexa
