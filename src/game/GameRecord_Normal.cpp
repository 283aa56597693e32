#include "game/GameRecord_Normal.h"

#include <algorithm>
#include <vector>

#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/bricks/Behavior.h"
#include "game/Game_Normal.h"

namespace vexa {
namespace {

/// A ball of the kind saved, or none for a kind that only a volley makes.
Ball* RebuildBall(Game_Normal& game, BallType type, DirctionType dir) {
    switch (type) {
    case BallType::Normal:
    case BallType::Add:
        return &game.AddNewBall<Ball_Normal>(false);
    case BallType::NewUser:
        return &game.AddNewBall<Ball_NewUser>(false);
    case BallType::Extra:
        return &game.AddNewBall<Ball_Extra>(false);
    case BallType::Laser:
        return &game.AddNewBall<Ball_Laser>(false, dir);
    case BallType::Bomb:
        return &game.AddNewBall<Ball_Bomb>(false);
    case BallType::Light:
        return &game.AddNewBall<Ball_Light>(false);
    default:
        return nullptr;
    }
}

} // namespace

GameRecord_Normal::BrickRec GameRecord_Normal::RecordOf(const Brick& brick, bool isExtra) {
    const Lattice* anchor = brick.Grid();
    return {.mBlockData = brick.SharedData(),
            .mHp = brick.Hp(),
            .mIceValue = brick.Data().mIceValue,
            .mHeading = brick.Heading(),
            .mLine = anchor ? anchor->Line() : -1,
            .mRow = anchor ? anchor->Row() : -1,
            // One that has done its part is gone from the board that the next round aims at.
            .mIsDie = brick.IsDie() || (brick.Action() && brick.Action()->IsSpent()),
            .mIsInstant = brick.IsInstant(),
            .mIsOpen = brick.IsOpen(),
            .mIsExtra = isExtra};
}

void GameRecord_Normal::Save(const GameBase& base) {
    const auto& game = dynamic_cast<const Game_Normal&>(base);
    mRoundCount = game.mRoundCount;
    mMaxHp = game.mMaxHp;
    mMinHp = game.mMinHp;
    mStartPos = game.mStartPos;
    mGameStatistics = game.mGameStatistics;
    SaveBalls(game);

    mBrickList.clear();
    mBrickList.reserve(game.Bricks().size() + game.mExtraBricks.size());
    for (const auto& brick : game.Bricks())
        mBrickList.push_back(RecordOf(*brick, false));
    // Those that are gone have left their cells.
    for (const auto& brick : game.mExtraBricks)
        if (brick->Grid() && !brick->IsDie())
            mBrickList.push_back(RecordOf(*brick, true));
}

void GameRecord_Normal::AddExtraBrick(const Brick& brick) {
    mBrickList.push_back(RecordOf(brick, true));
}

void GameRecord_Normal::SaveBalls(const GameBase& base) {
    const auto& game = dynamic_cast<const Game_Normal&>(base);
    mBallList.clear();
    for (const auto& ball : game.AllBall()) {
        const auto* laser = dynamic_cast<const Ball_Laser*>(ball.get());
        mBallList.push_back({.mType = ball->Type(),
                             .bExtre = ball->bExtre,
                             .bDisabled = ball->bDisabled,
                             .mDir = laser ? laser->Dir() : DirctionType::None});
    }
}

void GameRecord_Normal::Recover(GameBase& base) const {
    auto& game = dynamic_cast<Game_Normal&>(base);
    game.mRoundCount = mRoundCount;
    game.mMaxHp = mMaxHp;
    game.mMinHp = mMinHp;
    game.mStartPos = mStartPos;
    game.mGameStatistics = mGameStatistics;
    // The restored round begins anew, and its first kill scores as the first.
    game.mRoundBegun = false;
    game.mCollideIndex = 0;

    // Balls first: a teleport counts them when it is placed.
    for (const BallRec& saved : mBallList)
        if (Ball* ball = RebuildBall(game, saved.mType, saved.mDir)) {
            ball->bExtre = saved.bExtre;
            ball->bDisabled = saved.bDisabled;
        }

    for (const BrickRec& saved : mBrickList) {
        if (saved.mIsExtra) {
            RecoverExtra(game, saved);
            continue;
        }
        saved.mBlockData->mIceValue = saved.mIceValue;
        const auto brick = std::make_shared<Brick>(game, saved.mBlockData);
        brick->SetHeading(saved.mHeading);
        brick->SetIsDie(saved.mIsDie);
        brick->SetIsInstant(saved.mIsInstant);
        if (Lattice* anchor = game.GridsOfRL(saved.mLine, saved.mRow); anchor && !saved.mIsDie) {
            game.PlaceBrick(*brick, *anchor);
            brick->Restore(saved.mHp, saved.mIsOpen);
        }
        game.AddBrick(brick);
    }
}

// The level's bricks are back first. One of them may stand where the extra brick came after it was gone, as a brick
// that a prop destroyed while the player aimed: the board that comes back has no room for the extra brick then.
void GameRecord_Normal::RecoverExtra(Game_Normal& game, const BrickRec& saved) {
    std::vector<Lattice*> cells;
    for (int line = saved.mLine - saved.mBlockData->size_y + 1; line <= saved.mLine; ++line)
        for (int row = saved.mRow; row < saved.mRow + saved.mBlockData->size_x; ++row)
            if (Lattice* cell = game.GridsOfRL(line, row))
                cells.push_back(cell);
    Lattice* anchor = game.GridsOfRL(saved.mLine, saved.mRow);
    if (saved.mIsDie || !anchor || std::ranges::any_of(cells, &Lattice::LiveBrick))
        return;
    for (Lattice* cell : cells)
        if (Brick* remains = cell->GetBrick())
            game.RemoveBrick(*remains);
    saved.mBlockData->mIceValue = saved.mIceValue;
    const auto brick = std::make_shared<Brick>(game, saved.mBlockData);
    brick->SetHeading(saved.mHeading);
    brick->SetIsInstant(saved.mIsInstant);
    game.PlaceBrick(*brick, *anchor);
    brick->Restore(saved.mHp, saved.mIsOpen);
    game.mExtraBricks.push_back(brick);
}

} // namespace vexa
