#pragma once

#include <memory>
#include <string>

#include "board/BoardTypes.h"
#include "platform/engine/Component.h"

namespace vexa {

class Brick;
class Collider;
class Label;
class Sprite;
struct BlockData;

/// The view of a brick: its picture, its number, and the collider that balls meet. Walls and the return line carry one
/// too, for its hit class alone (`hitClass="Board"`, `"Recover"`).
class Shape : public Component {
public:
    void Describe(Fields& fields) override;

    /// Called once the view has its brick.
    virtual void Init();
    /// Makes the picture fit the brick's record.
    virtual void FreshImg() {}
    void FreshImg(const std::string& spritName);
    virtual void FreshNum(int num);
    /// Without a name, the view's usual animation.
    virtual void PlayAnim(const std::string& /*animName*/ = "") {}
    void Show(bool bshow) { SetActive(bshow); }
    /// Whether a door stands open.
    virtual bool State() const { return false; }
    virtual void SetState(bool /*open*/) {}
    /// Whether balls meet it.
    void SetSolid(bool solid);

    /// Calls back after a delay on the game's clock, also while hidden, but not once the view is destroyed. A request
    /// made while another is pending is ignored.
    void DelayCall(float delay, Action callBack);

    ShapType Type() const { return mType; }
    /// The brick that the view shows. The game owns it.
    Brick* GetBrick() const { return mBrick.Get(); }
    void SetBrick(Brick& brick);
    Sprite* Img() const { return mImg; }
    Label* Num() const { return mNum; }
    Collider* GetCollider() const { return mCollider; }

protected:
    const BlockData& Data() const;
    /// The cells that the brick covers, across and up.
    Vec2 Cells() const;

    Ref<Label> mNum;
    Ref<Sprite> mImg;
    Ref<Collider> mCollider;

private:
    ShapType mType = ShapType::Empty;
    Ref<Brick> mBrick;
    TaskId mDelayed{};
    /// While the delayed call runs: a request it makes is dropped, as one made while it is pending.
    bool mRunningDelayed = false;
};

/// The name of a ShapType's member.
bool ParseAttribute(std::string_view text, ShapType& type);

} // namespace vexa
