#pragma once

#include <deque>

#include "game/GameBase.h"
#include "game/merge/Chessboard.h"
#include "game/merge/NumberWeights.h"

namespace vexa {

struct CombineArea;

/// The merge mode. Numbered pieces are shot up into a board that hangs from the top and sinks towards a death line;
/// equal neighbours merge, and every landing and merge pushes the board back up a little.
class Game_Combine final : public GameBase {
public:
    Game_Combine();

    /// It has no level; one that is passed is ignored.
    void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) override;
    void Start() override;
    /// Also stores a new best score.
    void Stop() override;

    int CurScore() const { return mCurScore; }
    /// The highest number made by a merge.
    int BestNum() const { return mBestNum; }
    int GetCoins() const { return mGetCoins; }
    /// The pieces made for the shooter.
    int ShootTimes() const { return mShootTimes; }

    /// Null outside the board.
    Chessboard* GetChessboard(int line, int row);
    Piece* PieceAt(int line, int row);
    /// The pieces on the board, line by line.
    std::vector<Piece*> Pieces() const;
    /// 0 for an empty board.
    int GetCurMaxNum() const;
    /// Makes a piece and puts it on a cell of the board.
    void PlacePiece(int num, Chessboard& cell);
    /// Moves a piece onto a cell or slot, out of the one it held; `smooth` slides it there.
    void PieceAttachGrid(Piece& brick, Chessboard& grid, bool smooth) { brick.AttachGrid(grid, smooth); }
    /// Takes a piece off its cell or slot.
    void PieceUnAttachGrid(Piece& brick) { brick.LeaveGrid(); }
    /// For a piece that has destroyed its view.
    void ForgetPiece(const Piece& piece);

    /// The piece that waits in a slot, and the one in flight.
    Piece* CurPiece() const { return mCurPiece; }
    Piece* MovePiece() const { return mMovePiece.GetIfAlive(); }
    int MoveRow() const { return mMoveRow; }
    /// Fills the shooter if it is empty, and gives a coin its chance to appear.
    void CreatNewPiece();
    /// The slot under a world x; 0 outside the board.
    int SlotAt(float x) const;
    void ChangShootPos(int index);
    /// Sends the waiting piece off and makes the next, unless one is still in the air.
    void Launch();
    /// Settles the piece in flight on that cell.
    void Land(Chessboard& cell);

    /// Sinks the board by one frame's worth, unless it is frozen.
    void Drop();
    /// Pushes the board up by a world distance, at most to where it started.
    void Back(float value);
    /// Slides the board all the way back up.
    void Rewind(float seconds, Action onFinished);
    /// Updates the warning, and answers whether the death line has been reached.
    bool CheckFiled();

    bool IsCoin(const SceneObject& object) const { return &object == mCurCoin.GetIfAlive(); }
    void CollectCoin();
    void AddMergeScore(int num, Vec2 pos);
    void ScreenShake();

private:
    void InitCells();
    /// The shooter's slots, on line 0.
    void InitShootPart();
    Piece& MakePiece(int num, SceneObject& parent);
    int RangeNum() const { return mWeights.Draw(GetCurMaxNum()); }
    void DrawNextNum();
    void RandomCreatCoin();
    Vec2 RandomCoinPos();
    Chessboard& LandingCell(int row);

    void OnCreatPiece(const EventValues<SceneEvt::CreatPiece>& values);
    void OnUsePause(const EventValues<SceneEvt::UsePause>& values);
    void OnLookNext();

    Ref<CombineArea> mArea;
    std::deque<Chessboard> mGrids;
    std::deque<Chessboard> mShootPos;
    std::vector<std::unique_ptr<Piece>> mPieces;
    Ref<Piece> mCurPiece;
    Ref<Piece> mMovePiece;
    int mMoveRow = 0;

    NumberWeights mWeights;
    /// The previewed number; 0 while there is no preview.
    int mNextNum = 0;

    float mBeginY = 0;
    /// World units per frame.
    float mDropSpeed = 0;
    bool mFrozen = false;

    Ref<SceneObject> mCurCoin;
    int mCoinAppearProb = 0;
    int mCoinAppearCom = 0;

    int mCurScore = 0;
    int mBestNum = 0;
    int mGetCoins = 0;
    int mShootTimes = 0;
};

} // namespace vexa
