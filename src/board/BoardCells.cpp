#include "board/BoardCells.h"

#include <algorithm>

#include "board/BoardTypes.h"
#include "board/Brick.h"
#include "board/GameHelp.h"
#include "board/Lattice.h"
#include "board/effects/GameEffect.h"
#include "game/BoardGame.h"

namespace vexa {
namespace {

std::vector<Lattice*> Neighbours(const BoardGame& game, const Lattice& centre) {
    std::vector<Lattice*> cells;
    for (int line = centre.Line() - 1; line <= centre.Line() + 1; ++line)
        for (int row = centre.Row() - 1; row <= centre.Row() + 1; ++row)
            if (Lattice* cell = game.GridsOfRL(line, row); cell && cell != &centre)
                cells.push_back(cell);
    return cells;
}

Rect BoardRect(const BoardGame& game) {
    // The last line and the first row meet at the bottom left, the first line and the last row at
    // the top right. Half a cell is added outward, because positions are the middles of cells.
    const Lattice& bottomLeft = *game.GridsOfRL(game.Line(), 1);
    const Vec2 halfCell = bottomLeft.Trans()->WorldScale() * kCellSize / 2.f;
    return {bottomLeft.Position() - halfCell, game.GridsOfRL(1, game.Col())->Position() + halfCell};
}

} // namespace

std::vector<Lattice*> AllCells(const BoardGame& game) {
    std::vector<Lattice*> cells;
    cells.reserve(static_cast<std::size_t>(game.Line()) * static_cast<std::size_t>(game.Col()));
    for (int line = 1; line <= game.Line(); ++line)
        for (int row = 1; row <= game.Col(); ++row)
            cells.push_back(game.GridsOfRL(line, row));
    return cells;
}

std::vector<std::shared_ptr<Brick>> BricksOnBoard(const BoardGame& game) {
    std::vector<std::shared_ptr<Brick>> bricks;
    for (const Lattice* cell : AllCells(game)) {
        Brick* brick = cell->GetBrick();
        // A large brick is met once per cell. The search through the bricks found so far keeps the
        // order of first meeting, which sorting by pointer would lose.
        if (brick && std::ranges::none_of(bricks, [brick](const auto& met) { return met.get() == brick; }))
            bricks.push_back(brick->shared_from_this());
    }
    return bricks;
}

std::vector<Lattice*> CellsWithBrick(const BoardGame& game, bool (*accepts)(const Brick&)) {
    std::vector<Lattice*> cells = AllCells(game);
    // The test for a live brick comes first, so `accepts` is never given a missing one.
    std::erase_if(cells, [accepts](const Lattice* cell) { return !cell->LiveBrick() || !accepts(*cell->LiveBrick()); });
    return cells;
}

std::vector<Lattice*> CellsInReach(const BoardGame& game, const Lattice& centre, DirctionType reach) {
    switch (reach) {
    case DirctionType::Horizontal:
        return game.GridsOfLine(centre.Line());
    case DirctionType::Vertical:
        return game.GridsOfRow(centre.Row());
    case DirctionType::Around:
        return Neighbours(game, centre);
    case DirctionType::Cross: {
        // Line and column both contain the centre, so an event sent to this list names that cell
        // twice.
        std::vector<Lattice*> cells = game.GridsOfLine(centre.Line());
        const std::vector<Lattice*> column = game.GridsOfRow(centre.Row());
        cells.insert(cells.end(), column.begin(), column.end());
        return cells;
    }
    default:
        return {};
    }
}

bool DrawsLightning(const Brick& brick) {
    // A brick can be built without data, and such a brick draws none.
    return brick.SharedData() && FactsOf(brick.Data().mBlockType).drawsLightning;
}

CellStep StepOf(DirctionType heading) {
    switch (heading) {
    case DirctionType::L:
        return {-1, 0};
    case DirctionType::R:
        return {1, 0};
    case DirctionType::U:
        return {0, -1};
    case DirctionType::D:
        return {0, 1};
    default:
        return {};
    }
}

void Blast(Brick& source, DirctionType reach, SceneEvt evt, const ByReach<const char*>& effects) {
    Blast(source, reach, evt, effects[reach]);
}

void Blast(Brick& source, DirctionType reach, SceneEvt evt, const char* effect) {
    // Without an effect the event is not sent either, so a direction that is not a reach does
    // nothing at all.
    if (!effect || !source.Grid())
        return;
    source.Game().SubjectMsg(CellsInReach(source.Game(), *source.Grid(), reach), evt);
    // The event has already gone out here; an effect that cannot be shown costs only the picture.
    if (GameEffect* shown = source.AddEffect(effect))
        shown->SpanBeams(BoardRect(source.Game()));
}

} // namespace vexa
