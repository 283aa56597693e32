/*
 * Settles the board one small step at a time. Each call of Advance does a single thing: it counts
 * down a wait, lifts pieces into gaps, or makes one merge. Gaps come before merges, so the merge
 * search only runs once no piece has an empty cell above it. A merge empties cells, which sends
 * the next calls back to the gaps, until neither step finds work.
 */
#include "game/merge/MergeChain.h"

#include "config/GameConfig.h"
#include "game/GameAssets.h"
#include "game/merge/Game_Combine.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

/// Seconds for the pieces to finish moving before the next step.
constexpr float kWaitAfterGaps = 0.25f;
constexpr float kWaitAfterMerge = 0.37f;
constexpr std::array kPushBackKeys{"ComShootBack", "ComTwoBack", "ComThreeBack", "ComFourBack"};

} // namespace

MergeChain::MergeChain(Game_Combine& game, Gaps gaps) : mGame(game), mGaps(gaps) {
    // The index is the number of pieces absorbed, from 0 for a landing to 3 for a merge of four,
    // so the keys must keep this order. A configured 5 pushes the board back by 0.5.
    for (size_t i = 0; i < mBack.size(); ++i)
        mBack[i] = GameConfig::ReadConfige<float>(kPushBackKeys[i]) / 10;
}

void MergeChain::PushBack(int absorbed) {
    mGame.Back(mBack.at(absorbed));
}

bool MergeChain::Advance() {
    if (mDelayTime > 0) {
        // The frame that uses up the wait does nothing else; the next step comes a call later.
        mDelayTime -= Time::Delta();
    } else if (CleanEmpty()) {
        mDelayTime = kWaitAfterGaps;
    } else if (CheckCombine()) {
        GameSound::Play(GameSound::kMerge[mCombineRound++ % std::size(GameSound::kMerge)]);
        mDelayTime = kWaitAfterMerge;
    } else {
        return false;
    }
    return true;
}

void MergeChain::Finish() const {
    if (mCombineTime >= MaxClickNum())
        ShowSceneEffect(PieceEffect::LianJi);
}

// The pieces come line by line from the top, so one pass raises a whole run of them by a line.
bool MergeChain::CleanEmpty() {
    bool moved = false;
    for (Piece* piece : mGame.Pieces()) {
        Chessboard* above = mGame.GetChessboard(piece->Chess()->Line() - 1, piece->Chess()->Row());
        if (above && !above->GetPiece()) {
            mGame.PieceAttachGrid(*piece, *above, mGaps == Gaps::Slide);
            moved = true;
        }
    }
    return moved;
}

bool MergeChain::CheckCombine() {
    // After a merge this still holds the merged column, so a chain is followed there before the
    // other columns are searched from 1 up.
    if (CheckColumn(mCheckRow))
        return true;
    for (mCheckRow = 1; mCheckRow <= mGame.Col(); ++mCheckRow)
        if (CheckColumn(mCheckRow))
            return true;
    mCheckRow = 0;
    return false;
}

bool MergeChain::CheckColumn(int row) {
    for (int line = mGame.Line(); line >= 1; --line)
        if (CheckSiglePiece(line, row))
            return true;
    return false;
}

bool MergeChain::CheckSiglePiece(int line, int row) {
    Piece* survivor = mGame.PieceAt(line, row);
    if (!survivor)
        return false;
    Piece* above = mGame.PieceAt(line - 1, row);
    // The piece below is left out: lines are searched from the bottom up, so an equal pair has
    // already been found from its lower piece.
    std::vector<Piece*> absorbed{above, mGame.PieceAt(line, row - 1), mGame.PieceAt(line, row + 1)};
    std::erase_if(absorbed, [=](const Piece* other) { return !other || other->Num() != survivor->Num(); });
    if (absorbed.empty())
        return false;
    // A plain pair in one column merges upward, so that it leaves no gap.
    if (absorbed == std::vector{above})
        std::swap(survivor, absorbed.front());

    const int count = static_cast<int>(absorbed.size());
    // Counts pieces, not merges, over the whole life of this object; Finish compares the sum with
    // the combo limit.
    mCombineTime += count;
    PushBack(count);
    // Each absorbed piece doubles the number: a 4 that absorbs two others becomes 4 << 2 = 16.
    survivor->SetNum(survivor->Num() << count);
    for (Piece* piece : absorbed)
        piece->SubjectMsg<SceneEvt::Combine>(survivor->Position());
    // Must follow SetNum, because the piece redraws its number on this event.
    survivor->SubjectMsg(SceneEvt::Merged);
    mGame.AddMergeScore(survivor->Num(), survivor->Position());
    if (survivor->Num() >= MaxComNum())
        ShowSceneEffect(PieceEffect::CombineMaxNum);
    return true;
}

int MergeChain::MaxComNum() {
    return GameConfig::ReadConfige<int>("ComMaxNum");
}

int MergeChain::MaxClickNum() {
    return GameConfig::ReadConfige<int>("ComMaxClick");
}

} // namespace vexa
