/*
 * Runs the ball demo frame by frame: StepDemo launches a ball when one is due and then moves them
 * all, and a ball passes its hit on to the brick it struck. The brick counts its hits down, shows
 * the rest as its number and swaps its body for the break effect at zero. ReSet restores the full
 * count and the body, so the same bricks can serve the next round.
 */
#include "ui/battle/trial/TryBallDemo.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Label.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UITryBrick);
VEXA_COMPONENT(UITryBallMove);

namespace {

constexpr const char* kPlainBreak = "GameEffect/Eff_Suikuai";

} // namespace

void UITryBrick::Describe(Fields& fields) {
    fields.Part("number", mNum).Part("brick", mBrickObj).Part("hit", mClickEff);
}

void UITryBrick::OnCreate() {
    const auto* effect = TableManager::GetRecord<Record_BrokenEffect>(GlobalData::CurrentBrokenEffect());
    // A missing record gives an empty path, which ChangeBrokenEffect turns into the plain effect.
    ChangeBrokenEffect(effect ? effect->AssetPath : std::string());
    ReSet();
}

void UITryBrick::ChangeBrokenEffect(const std::string& path) {
    if (mDieEff)
        mDieEff->Destroy();
    mDieEff = AddEffect(path.empty() ? kPlainBreak : path, &Object());
    SetActive(mDieEff.Get(), false);
}

void UITryBrick::ReSet() {
    SetActive(mClickEff.Get(), false);
    SetActive(mDieEff.Get(), false);
    mBrickObj->SetActive(true);
    mNum->SetActive(true);
    blood = kBlood;
    mNum->SetText(std::to_string(blood));
}

void UITryBrick::PlayClickEff() {
    UI_Extensions::Restart(*mClickEff);
    --blood;
    SoundManager::Instance().Play("yxn01");
    mNum->SetText(std::to_string(std::max(blood, 0)));
    // From 10, the tenth hit brings blood to 0 and breaks the brick; the text is held at 0 below
    // that.
    if (blood <= 0)
        PlayDieEff();
}

void UITryBrick::PlayDieEff() {
    if (mDieEff)
        UI_Extensions::Restart(*mDieEff);
    mBrickObj->SetActive(false);
    mNum->SetActive(false);
}

void UITryBallMove::Move() {
    const std::optional<CastHit> hit = Step(LayerMask{"TestUGUI", "UI"});
    if (!hit || !hit->object)
        return;
    // The cast may report a child of the brick, so the search climbs the parents and stops at the
    // nearest brick, which takes one hit.
    for (SceneObject* object = hit->object; object; object = object->Parent())
        if (auto* brick = object->Get<UITryBrick>()) {
            brick->PlayClickEff();
            break;
        }
    if (hit->object->Name() == "bottom")
        Stop();
}

bool StepDemo(DemoVolley<UITryBallMove>& balls, Vec2 from, Vec2 direction, Label& counter) {
    if (balls.LaunchDue(from, direction))
        counter.SetText(balls.Counter());
    // Moving comes after launching, so a ball fired in this frame also gets its first Move in it.
    for (UITryBallMove* ball : balls.Balls())
        ball->Move();
    return balls.AllStopped();
}

void UITryBallMove::SetMoveEffect(const std::string& path) {
    if (moveEffect)
        moveEffect->Destroy();
    moveEffect = path.empty() ? nullptr : AddEffect(path, &Object());
}

} // namespace vexa
