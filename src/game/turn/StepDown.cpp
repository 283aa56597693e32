#include "game/turn/StepDown.h"

#include <algorithm>

#include "board/Brick.h"
#include "board/Lattice.h"
#include "game/Game_Normal.h"
#include "game/turn/StepSlide.h"

namespace vexa {
namespace {

/// An empty cell of the level takes its turn like any brick, but leaves nothing on the board.
void Enter(Game_Normal& game, Brick& brick, Lattice& cell) {
    if (brick.IsType(BlockType::None)) {
        brick.SetIsInstant(true);
        brick.SetIsDie(true);
    } else {
        game.PlaceBrick(brick, cell);
    }
}

/// Whether the cells of a line from that column on are free of bricks, as far as the board has them.
bool IsSpanFree(const Game_Normal& game, int line, int column, int width) {
    for (int row = column; row < column + std::max(width, 1); ++row)
        if (const Lattice* cell = game.GridsOfRL(line, row); cell && cell->GetBrick())
            return false;
    return true;
}

/// The cell that the brick anchored on `from` steps to; null when it must stay.
Lattice* FindStep(const Game_Normal& game, const Brick& brick, const Lattice& from) {
    Lattice* below = game.GridsOfRL(from.Line() + 1, from.Row());
    // A large brick passes over nothing: it would cover the cell that it jumped.
    if (!brick.IsOneCell())
        return IsSpanFree(game, from.Line() + 1, from.Row(), brick.Data().size_x) ? below : nullptr;
    while (below && below->GetBrick() && below->Locked() && below->CanJump())
        below = game.GridsOfRL(below->Line() + 1, from.Row());
    return below && !below->GetBrick() ? below : nullptr;
}

void Drop(Game_Normal& game, Lattice& cell) {
    Brick* brick = cell.GetBrick();
    if (!brick || brick->Grid() != &cell || cell.Locked())
        return;
    if (Lattice* target = FindStep(game, *brick, cell)) {
        game.BrickUnAttachGrid(brick, &cell);
        game.BrickAttachGrid(brick, target, true);
    }
}

/// For each column the first brick that still waits, or null.
std::vector<Brick*> NextRow(const Game_Normal& game) {
    std::vector<Brick*> row(game.Col());
    for (size_t i = 0; i < game.Bricks().size(); ++i)
        if (Brick*& slot = row[i % row.size()]; !slot && !game.Bricks()[i]->IsInstant())
            slot = game.Bricks()[i].get();
    return row;
}

bool CheckCanEnter(const Game_Normal& game, const Brick& brick, const Lattice& anchor) {
    const BlockData& data = brick.Data();
    if (!IsSpanFree(game, Game_Normal::kEntryLine, anchor.Row(), data.size_x))
        return false;
    if (brick.IsType(BlockType::None))
        return true;
    // A tall row enters further down, where a locked brick may have stayed.
    for (int line = anchor.Line(); line > anchor.Line() - std::max(data.size_y, 1); --line)
        if (!IsSpanFree(game, line, anchor.Row(), data.size_x))
            return false;
    return true;
}

} // namespace

void PlaceStartRows(Game_Normal& game) {
    const int startRows = game.Level()->mStartRow;
    const int count = std::min(startRows * game.Col(), static_cast<int>(game.Bricks().size()));
    for (int i = 0; i < count; ++i)
        Enter(game, *game.Bricks()[i], *game.GridsOfRL(startRows + 1 - i / game.Col(), i % game.Col() + 1));
    game.CheckImgRefresh();
}

void DropBrick(Game_Normal& game) {
    const std::vector<Brick*> row = NextRow(game);
    int height = 1;
    for (const Brick* brick : row)
        if (brick)
            height = std::max(height, brick->Data().size_y);

    const StepSlide slide(game);
    for (int step = 0; step < height; ++step)
        for (int line = game.Line() - 1; line >= 1; --line)
            for (Lattice* cell : game.GridsOfLine(line))
                Drop(game, *cell);

    for (Lattice* anchor : game.GridsOfLine(height + 1)) {
        Brick* brick = row[anchor->Row() - 1];
        if (brick && CheckCanEnter(game, *brick, *anchor))
            Enter(game, *brick, *anchor);
    }
    slide.Play();
}

} // namespace vexa
