#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class ClipPlayer;
class Sprite;
struct Record_Ball;

/// A ball of the collection: locked, or owned and ready to be put in use with a tap. It marks the ball in use and the
/// balls gained since the collection was last shown.
class UIBallItem_View3 final : public UIViewSon {
public:
    using Selected = Delegate<void(UIBallItem_View3&)>;

    void Describe(Fields& fields) override;

    /// `unlockBalls` is the screen's list of new balls, which outlives the item's use of it.
    void SetDate(const Record_Ball* record_Ball, Selected callBack, const std::vector<std::string>* unlockBalls);
    void RefreshView();

    const Record_Ball* Row() const { return ballRecord; }
    bool IsLocked() const { return isLock; }
    SceneObject* HintPlace() const { return descriptionLableTrans; }
    int posIndex = 0;

private:
    void OnCreate() override;
    void ClickBg(SceneObject&, bool state);
    void OnBallClick();

    Ref<SceneObject> selectIcon;
    Ref<SceneObject> lockedIcon;
    Ref<SceneObject> descriptionLableTrans;
    Ref<ClipPlayer> myAnimation;
    Ref<Sprite> ballSprite;
    float mSmallBallScale = 1;
    Ref<SceneObject> openEffect;
    Ref<SceneObject> selectEffect;

    const std::vector<std::string>* toUnLockBalls = nullptr;
    Selected selectCallBack;
    const Record_Ball* ballRecord = nullptr;
    bool isLock = true;
};

} // namespace vexa
