/*
 * Makes a step look gradual although the board has already changed. The constructor notes where
 * each standing brick is; Play compares this with the places after the step, sets the pictures
 * back by the difference and lets them glide to rest. Bricks missing from the notes count as newly
 * entered and slide in from the line above.
 */
#include "game/turn/StepSlide.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "game/BoardGame.h"
#include "platform/animation/Tween.h"
#include "platform/engine/SceneObject.h"

namespace vexa {
namespace {

constexpr float kSlideTime = 0.22f;

std::vector<Brick*> StandingBricks(const BoardGame& game) {
    std::vector<Brick*> bricks;
    // A brick can cover several cells; the test against its own grid cell lists it once, at its
    // anchor.
    for (const Lattice* cell : AllCells(game))
        if (Brick* brick = cell->LiveBrick(); brick && brick->Grid() == cell && brick->Trans())
            bricks.push_back(brick);
    return bricks;
}

void SlidePictures(const SceneObject& view, Vec2 worldFrom) {
    // The view already stands at the new place. With an unscaled view at y = 4 and an old place at
    // y = 5, the lag is +1, so each part starts 1 higher.
    const Vec2 lag = view.WorldToLocal(worldFrom);
    for (SceneObject* part : view.Children()) {
        const Vec2 rest = part->LocalPosition();
        part->SetLocalPosition(rest + lag);
        Tween::MoveLocal(*part, rest, kSlideTime).Ease(Ease::OutCubic);
    }
}

} // namespace

StepSlide::StepSlide(const BoardGame& game) : mGame(game) {
    for (Brick* brick : StandingBricks(game))
        mPlacesBefore.emplace_back(brick, brick->Position());
}

void StepSlide::Play() const {
    for (Brick* brick : StandingBricks(mGame)) {
        const auto before =
            std::ranges::find_if(mPlacesBefore, [=](const auto& place) { return place.first == brick; });
        const bool entered = before == mPlacesBefore.end();
        if (entered)
            brick->DelayCall(kSlideTime, [brick] { brick->SubjectMsg(SceneEvt::EnterScene); });
        // A conveyor is about to copy and move the pictures of its brick.
        if (brick->Grid()->GetConveyor())
            continue;
        const Lattice* above = mGame.GridsOfRL(brick->Grid()->Line() - 1, brick->Grid()->Row());
        if (!entered && before->second != brick->Position())
            SlidePictures(*brick->Trans(), before->second);
        else if (entered && above)
            SlidePictures(*brick->Trans(), brick->Position() + above->Position() - brick->Grid()->Position());
    }
}

} // namespace vexa
