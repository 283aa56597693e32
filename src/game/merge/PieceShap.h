#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class ClipPlayer;
class Piece;
class Sprite;

/// The view of a merge piece.
class PieceShap : public Component {
public:
    /// The sprite that shows a power of two.
    static std::string SpriteName(int num);

    void Describe(Fields& fields) override;

    void UpdateNum(int num);
    void PlayAnim(std::string_view clip);
    /// Drops below the other pieces for that long, so that those merging into it fly over it.
    void Duck(float seconds);

    /// How far ahead of its middle, in world units, a flying piece feels for what it will meet.
    float Radius() const { return mRadius; }
    Piece* GetPiece() const;
    void SetPiece(Piece& piece);
    /// While one is set, the piece can be tapped.
    void SetClickCallBack(Delegate<void(Piece&)> callback);

private:
    void OnCreate() override;
    /// Rises among the pieces again after a merge.
    void MergeFin();

    Ref<Sprite> mBg;
    Ref<ClipPlayer> mAni;
    Ref<Piece> mPiece;
    Delegate<void(Piece&)> mOnClick;
    float mRadius = 0;
    bool mDucking = false;
};

} // namespace vexa
