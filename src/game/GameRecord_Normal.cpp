#include "game/GameRecord_Normal.h"

#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "game/Game_Normal.h"

namespace vexa {
namespace {

/// The balls of one volley are gone when its round ends, so a snapshot holds only those that stay.
bool Stays(const Ball& ball) {
    return ball.Type() == BallType::Normal || ball.Type() == BallType::NewUser;
}

Ball& RebuildBall(Game_Normal& game, const auto& saved) {
    if (saved.mType == BallType::NewUser)
        return game.AddNewBall<Ball_NewUser>(false);
    return game.AddNewBall<Ball_Normal>(false);
}

} // namespace

void GameRecord_Normal::Save(const GameBase& base) {
    const auto& game = dynamic_cast<const Game_Normal&>(base);
    mRoundCount = game.mRoundCount;
    mMaxHp = game.mMaxHp;
    mMinHp = game.mMinHp;
    mStartPos = game.mStartPos;
    mGameStatistics = game.mGameStatistics;
    SaveBalls(game);

    mBrickList.clear();
    mBrickList.reserve(game.Bricks().size());
    for (const auto& brick : game.Bricks()) {
        const Lattice* anchor = brick->Grid();
        mBrickList.push_back({.mBlockData = brick->SharedData(),
                              .mHp = brick->Hp(),
                              .mIceValue = brick->Data().mIceValue,
                              .mHeading = brick->Heading(),
                              .mLine = anchor ? anchor->Line() : -1,
                              .mRow = anchor ? anchor->Row() : -1,
                              .mIsDie = brick->IsDie(),
                              .mIsInstant = brick->IsInstant(),
                              .mIsOpen = brick->IsOpen()});
    }
}

void GameRecord_Normal::SaveBalls(const GameBase& base) {
    const auto& game = dynamic_cast<const Game_Normal&>(base);
    mBallList.clear();
    for (const auto& ball : game.AllBall())
        if (Stays(*ball))
            mBallList.push_back({.mType = ball->Type(), .bExtre = ball->bExtre});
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
        RebuildBall(game, saved).bExtre = saved.bExtre;

    for (const BrickRec& saved : mBrickList) {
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

} // namespace vexa
