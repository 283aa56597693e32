#pragma once

#include "board/GameObj.h"
#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"
#include "platform/base/Math.h"

namespace vexa {

class Chessboard;
class Game_Combine;
class PieceShap;

/// The asset paths of the merge mode's effects.
namespace PieceEffect {
inline constexpr const char* Merged = "GameEffect/Combine/Eff_HB_zhuankuai";
inline constexpr const char* Hammer = "GameEffect/Combine/Eff_HB_daoju_chuizi";
inline constexpr const char* CombineMaxNum = "GameEffect/Combine/Eff_HB_zuida";
inline constexpr const char* LianJi = "GameEffect/Combine/Eff_HB_Lianji";
inline constexpr const char* FlyScore = "GameEffect/Eff_FlyScore_2";
inline constexpr const char* Die = "GameEffect/Combine/Eff_HB_Suikuai";
} // namespace PieceEffect

/// A numbered tile of the merge mode. The turn states steer it with the events PieceMove, MeetPiece, Combine, Merged,
/// PieceDestory and OnHammer.
class Piece : public GameObj {
public:
    /// For Game_Combine::MakePiece.
    Piece(Game_Combine& game, SceneObject& parent, int num);

    int Num() const { return mNum; }
    /// The picture follows with the event Merged.
    void SetNum(int num) { mNum = num; }

    /// Its cell or slot; null in flight and while it merges away.
    Chessboard* Chess() const { return mChess; }
    /// Leaves its cell for that one. Only on the board can flying pieces meet it.
    void AttachGrid(Chessboard& board, bool smooth);
    void LeaveGrid();

    template <class... Args>
    void SubjectMsg(SceneEvt msg, const Args&... args) {
        mSubject.Notify(msg, args...);
    }
    template <SceneEvt kEvent, class... Args>
    requires(Payload<kEvent>::template Accepts<Args...>()) void SubjectMsg(const Args&... args) {
        mSubject.Notify<kEvent>(args...);
    }
    /// Told what the piece meets in flight.
    void SetHitCallBack(Delegate<void(SceneObject&)> callback) { mOnHitObj = std::move(callback); }
    void SetClickCallBack(Delegate<void(Piece&)> callback);

private:
    void OnPieceMove();
    void OnPieceCombine(const EventValues<SceneEvt::Combine>& values);
    void OnMerged();
    void OnPieceDestory();
    void OnMeetPiece();
    void Break(const char* effPath);
    void AddEffect(const char* effPath) const;
    void Destroy();

    Game_Combine& mGame;
    Chessboard* mChess = nullptr;
    int mNum;
    /// World units per frame.
    float mSpeed;
    int mEffectOwner;
    Ref<PieceShap> mPieceShap;
    Subject<SceneEvt> mSubject;
    Observer<SceneEvt> mObserver;
    Delegate<void(SceneObject&)> mOnHitObj;
};

} // namespace vexa
