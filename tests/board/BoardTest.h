#pragma once

#include "game/GameTest.h"
#include "platform/engine/Scene.h"
#include "support/TestBoard.h"

namespace vexa {

/// A fixture with an empty board of nine columns.
class BoardTest : public GameTest {
protected:
    using enum DirctionType;

    BoardTest() { NewBoard(); }

    void NewBoard(LevelData level = {}) {
        board.reset();
        RunFrames();
        board.emplace(std::move(level));
        RunFrames(2);
    }

    Lattice& Cell(int line, int column) const { return board->Cell(line, column); }
    Brick& Put(int line, int column, BlockData data) { return board->Put(line, column, data); }
    Brick& Put(int line, int column, BlockType type, int hp = 0, DirctionType direction = None) {
        return Put(line, column, {.mBlockType = type, .mDirType = direction, .mHp = hp});
    }
    Brick& Plain(int line, int column, int hp) { return Put(line, column, BlockType::Normal, hp); }

    /// Fires a ball straight up a column from the bottom line.
    template <class Kind = Ball_Normal, class... Args>
    Kind& FireUp(int column, Args... args) {
        return board->Fire<Kind>(Cell(Game().Line(), column).Position(), 90, args...);
    }
    /// Flies the ball until it has met something, and answers what.
    const Shape* FlyToHit(Ball& ball) {
        for (int frame = 0; frame < kLongFlight && ball.IsActive(); ++frame)
            if (const Shape* met = board->Step(ball))
                return met;
        return nullptr;
    }

    /// The effects of that path that are showing.
    static int Shown(std::string_view path) {
        const SceneObject* root = Scene::Find("SceneEffects");
        return root ? int(std::ranges::count(root->Children(), path, &SceneObject::Name)) : 0;
    }

    static constexpr int kLongFlight = 200;
    std::optional<TestBoard> board;
};

} // namespace vexa
