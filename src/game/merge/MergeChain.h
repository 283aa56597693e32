#pragma once

#include <array>

namespace vexa {

class Game_Combine;

/// Settles the merge board after a landing or a hammer blow, a step at a time: pieces rise into gaps, and equal
/// neighbours merge, until there is nothing more to do.
class MergeChain {
public:
    enum class Gaps { Slide, Snap };

    MergeChain(Game_Combine& game, Gaps gaps);

    /// Looks for merges in that column first.
    void StartAt(int row) { mCheckRow = row; }
    /// Pushes the board back for a landing (0) or for a merge that absorbed that many pieces.
    void PushBack(int absorbed);
    /// Called every frame; false once the board has come to rest.
    bool Advance();
    /// Celebrates a long chain.
    void Finish() const;

private:
    bool CleanEmpty();
    bool CheckCombine();
    bool CheckColumn(int row);
    bool CheckSiglePiece(int line, int row);
    /// The number whose making is celebrated.
    static int MaxComNum();
    /// The pieces that one chain absorbs for a combo.
    static int MaxClickNum();

    Game_Combine& mGame;
    Gaps mGaps;
    std::array<float, 4> mBack{};
    /// 0 for none.
    int mCheckRow = 0;
    float mDelayTime = 0;
    /// The pieces absorbed, and the merges made.
    int mCombineTime = 0;
    int mCombineRound = 0;
};

} // namespace vexa
