/*
 * Keeps a ball's view in step with its state: sprite and scale, attached effects, the laser look,
 * and the launcher's count, pulse and cannon. Looks and effects are placed under the view's own
 * object.
 */
#include "board/views/BallShap.h"

#include "board/BoardCells.h"
#include "board/Spawn.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "framework/resource/GameObjectPool.h"
#include "game/GameManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(BallShap);
VEXA_COMPONENT(BallShap_Laser);
VEXA_COMPONENT(BallShap_Ready);

void BallShap::Describe(Fields& fields) {
    fields.Attribute("radius", mRadius).OptionalPart("img", mImg);
}

void BallShap::FreshImg(const std::string& imgName, float size) {
    // An empty name keeps the present sprite, but the scale is still applied, and to the whole
    // object.
    if (mImg && !imgName.empty())
        mImg->SetSpriteName(imgName);
    Object().SetLocalScale(size);
}

void BallShap::SwapEffect(Ref<SceneObject>& current, const std::string& eff) {
    // The path serves as the effect's name, so asking again for the same one leaves it running
    // instead of restarting it.
    if (current && current->Name() == eff)
        return;
    if (current)
        current->Destroy();
    current = eff.empty() ? nullptr : Spawn(eff, &Object());
    if (current)
        current->SetName(eff);
}

void BallShap_Laser::Init(const Ball& ball) {
    using namespace BuffEffect;
    constexpr ByReach<const char*> kLooks{LaserBall, LaserBall, LaserBall, LaserShap_S_Shoot};
    // The cast to a reference throws for a ball that is not a Ball_Laser.
    const char* path = kLooks[dynamic_cast<const Ball_Laser&>(ball).Dir()];
    GameObjectPool* pool = GameManager::Instance().Pool();
    if (SceneObject* look = path && pool ? pool->GetObj(path) : nullptr)
        PutUnder(*look, &Object());
}

void BallShap_Ready::Describe(Fields& fields) {
    BallShap::Describe(fields);
    fields.Attribute("countGap", mCountGap);
    fields.Part("count", mShootNum).OptionalPart("cannon", mCannon).OptionalPart("pulse", mAni);
}

void BallShap_Ready::FreshNum(int num, int exNum, int showType) {
    mShootNum->SetText(exNum > 0 ? fmt::format("x{}+{}", num, exNum) : fmt::format("x{}", num));
    SetShowType(showType);
}

void BallShap_Ready::SetShowType(int type) {
    // The stored type starts at 0, which is none of the three, so the first real type is laid out.
    if (std::exchange(mCurShowType, type) == type)
        return;
    // A count that stands beside the ball goes to its left wherever there is room.
    const bool beside = mCountGap > 0;
    // With a gap of 60, kShowLeft puts the count at x = 60, and kShowCenter and kShowRight both at
    // -60. With no gap x stays 0 and only the pivot changes.
    const float side = type == kShowLeft ? 1 : type == kShowRight || beside ? -1 : 0;
    mShootNum->SetPivot(side > 0 ? Widget::kPivotLeft : side < 0 ? Widget::kPivotRight : Widget::kPivotCenter);
    SceneObject& label = mShootNum->Object();
    label.SetLocalPosition({side * mCountGap, label.LocalPosition().y});
}

void BallShap_Ready::ShowNum(bool flag) {
    mShootNum->SetActive(flag);
    if (!mAni)
        return;
    if (flag) {
        mAni->Play();
        return;
    }
    mAni->Stop();
    // A pulse stopped midway must not leave its object at an in-between size.
    mAni->Object().SetLocalScale(1);
}

void BallShap_Ready::SetCannonAngle(float angle) {
    if (!mCannon)
        return;
    mCannon->SetActive(angle > 0);
    mCannon->SetLocalAngle(angle);
}

void BallShap_Ready::AddBufEff(SceneObject* effect) {
    if (effect)
        PutUnder(*effect, &Object());
}

} // namespace vexa
