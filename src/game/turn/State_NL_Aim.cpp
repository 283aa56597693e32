/*
 * Turns touches, the slider and the guide's hand into one aimed point, and that point into a
 * preview line or a shot. AimAt is the common path for everything that moves the aim, and the
 * start point itself stands for no aim. Fire hands the direction to the game, which changes state.
 * Props that strike the board also end the aiming, while the shield and the extra balls leave the
 * player free to go on. Whatever ends this state, OnLeave clears the line and hides the launcher's
 * ball.
 */
#include "game/turn/State_NL_Aim.h"

#include <algorithm>

#include "board/balls/BallKinds.h"
#include "board/views/BallShap.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/InputModule.h"
#include "game/GameArea.h"
#include "game/GameAssets.h"
#include "game/Game_Normal.h"
#include "game/Props.h"
#include "game/turn/TurnStates.h"
#include "platform/render/Camera.h"
#include "ui/battle/guides/UIFakeHandPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// A finger rolls a little as it lifts. Within this world distance the shot follows the line that was drawn.
constexpr float kReleaseSlack = 0.1f;
// At the slider's ends this leaves 0.04 * 180 = 7.2 degrees, just above the 7 that ClampAim
// demands, so slider shots need no clamping of their own.
constexpr float kSliderMargin = 0.04f;
/// Closer to a wall than this, in board units, the ball count moves to the launcher's other side.
constexpr float kLabelRoom = 150;

} // namespace

void State_NL_Aim::OnEnter() {
    // Equal points mean that there is no aim yet.
    mStartPoint = mTouchPoint = mGame.StartPos();
    BindEvents();
    mGame.ShowShootBall(true);
    mGame.ShootBall()->ShowNum(true);
    FreshBallNum();
    mGame.BeginRoundOnce();
    UIManager::Notify(UIEvt::ShowProp);
    // The calls above may already have led to another state, and then the buffs must not start a
    // second change. It comes last because it leaves this state.
    if (!IsDestroyed() && mGame.HasHeldBuffs())
        OnAddBuff();
}

void State_NL_Aim::OnLeave() {
    mPreview.Clear();
    // Sent on every way out of this state, after a prop or a rollback as well as after a shot.
    mGame.ShootBall()->SubjectMsg(SceneEvt::BeginShoot);
    mGame.ShowShootBall(false);
}

void State_NL_Aim::BindEvents() {
    BindPlayerTouch(InputModule::OnTouchDown(), {this, &State_NL_Aim::OnTouch});
    BindPlayerTouch(InputModule::OnTouchDrag(), {this, &State_NL_Aim::OnDrag});
    BindPlayerTouch(InputModule::OnTouchUp(), {this, &State_NL_Aim::OnShoot});
    BindPlayerEvtN(SceneEvt::SlidingBlock, {this, &State_NL_Aim::OnSlidingBlock});
    BindEvt(SceneEvt::FakeHandPos, {this, &State_NL_Aim::OnFakeHandPos});
    BindEvt(SceneEvt::GetAimAngle, {this, &State_NL_Aim::OnGetAimAngle});
    BindPlayerEvtN(SceneEvt::PropMissile, {this, &State_NL_Aim::OnPropMissile});
    BindPlayerEvtN(SceneEvt::PropClearLine1, {this, &State_NL_Aim::OnPropClearLine1});
    BindPlayerEvtN(SceneEvt::PropClearLine3, {this, &State_NL_Aim::OnPropClearLine3});
    BindPlayerEvtN(SceneEvt::PropRebound, {this, &State_NL_Aim::OnPropRebound});
    BindPlayerEvtN(SceneEvt::PropAddBall, {this, &State_NL_Aim::OnPropAddBall});
    BindPlayerEvtN(SceneEvt::PropBackRound, {this, &State_NL_Aim::OnBackRound});
    BindEvtN(SceneEvt::NewUserAddBall, {this, &State_NL_Aim::OnNewUserAddBall});
    BindEvtN(SceneEvt::TryUseBall, {this, &State_NL_Aim::OnTryUseBall});
    // The game has bound this event before, so the new buffs are held by the time this state hears of them.
    BindEvtN(SceneEvt::AddBuff, {this, &State_NL_Aim::OnAddBuff});
}

void State_NL_Aim::FreshBallNum() {
    int normal = 0;
    int extra = 0;
    // Disabled balls are the ones waiting for the next volley, so only they are counted, with the
    // extra ones apart.
    for (const auto& ball : mGame.AllBall())
        if (ball->bDisabled)
            ++(ball->bExtre ? extra : normal);

    const GameArea& area = mGame.Area();
    // The right wall is tested first and wins if both are near.
    const int place = area.DistanceToRight(mStartPoint) <= kLabelRoom  ? BallShap_Ready::kShowRight
                      : area.DistanceToLeft(mStartPoint) <= kLabelRoom ? BallShap_Ready::kShowLeft
                                                                       : BallShap_Ready::kShowCenter;
    mGame.ShootBall()->FreshNum(normal, extra, place);
}

Vec2 State_NL_Aim::BoardPoint(const InputEvent& touch) const {
    return mGame.GameCamera()->ScreenToWorld(touch.screenPos);
}

void State_NL_Aim::OnTouch(const InputEvent& touch) {
    if (mSlider)
        return;
    // Settled when the finger goes down and kept for the whole press, so it must be set before
    // OnDrag reads it.
    mClickUI = IsOverInterface(touch.screenPos);
    OnDrag(touch);
}

void State_NL_Aim::OnDrag(const InputEvent& touch) {
    if (mSlider)
        return;
    mPressed = true;
    // Over the controls the aim is dropped, but a press that began on the board gets it back when
    // the finger returns there.
    AimAt(mClickUI || IsOverInterface(touch.screenPos) ? mStartPoint : BoardPoint(touch));
}

void State_NL_Aim::OnShoot(const InputEvent& touch) {
    // The press is used up whatever follows, so a release over the controls cancels the shot and
    // the next one needs a new press.
    if (!std::exchange(mPressed, false) || mClickUI || IsOverInterface(touch.screenPos))
        return;
    const Vec2 released = BoardPoint(touch);
    // With the last aim at (3, 5), a release at (3.05, 5) still fires at (3, 5), while one at
    // (3.2, 5) is more than 0.1 away and fires at the new point.
    const Vec2 target = glm::distance(released, mTouchPoint) > kReleaseSlack ? released : mTouchPoint;
    // Letting go below the launcher, or with no aim, gives up the shot.
    if (target.y < mStartPoint.y || target == mStartPoint)
        AimAt(mStartPoint);
    else
        Fire(ClampAim(target - mStartPoint));
}

void State_NL_Aim::OnSlidingBlock(const EventValues<SceneEvt::SlidingBlock>& values) {
    const float value = values.Get<0>();
    const bool released = values.Get<1>();
    // A negative value cancels the aim and a release ends it; both give control back to touches.
    mSlider = value >= 0 && !released;
    if (value < 0)
        return AimAt(mStartPoint);

    // The slider runs against the angle: 0.25 gives 0.75 * 180 = 135 degrees, up to the left, and
    // 0.5 is straight up.
    const Vec2 direction = DirectionOf((1 - std::clamp(value, kSliderMargin, 1 - kSliderMargin)) * 180);
    if (released)
        Fire(direction);
    else
        AimAt(mStartPoint + direction);
}

void State_NL_Aim::OnFakeHandPos() {
    const Vec2 hand = UIFakeHandPanel::OnFakeHandPos();
    AimAt(hand == Vec2{} ? Vec2{} : mGame.GameCamera()->ScreenToWorld(hand));
}

void State_NL_Aim::AimAt(Vec2 point) {
    // Points below the launcher collapse to the start point exactly, which is what makes the
    // comparison by equality work.
    mTouchPoint = point.y < mStartPoint.y ? mStartPoint : point;
    if (mTouchPoint == mStartPoint) {
        mPreview.Clear();
        mGame.ShootBall()->SubjectMsg<SceneEvt::ChangeAimAngle>(0.f);
        return;
    }
    const Vec2 direction = mTouchPoint - mStartPoint;
    if (GlobalData::UseGoldLine()) {
        // Only the drawn line uses the clamped direction; the events carry the angle of the point
        // itself.
        mPreview.DrawGoldLine(mStartPoint, ClampAim(direction));
        mGame.ShootBall()->SubjectMsg<SceneEvt::ChangeAimAngle>(AngleOf(direction));
    } else {
        mPreview.DrawNormalLine(mStartPoint, ClampAim(direction));
    }
    if (IfSendAimAngle)
        UIManager::Notify<UIEvt::AimAngle>(AngleOf(direction));
}

void State_NL_Aim::Fire(Vec2 direction) {
    mGame.ChangeShootState(direction);
    // Only a guide that has asked for the angle is told that the shot was made.
    if (IfSendAimAngle)
        UIManager::Notify(UIEvt::GuideEnd);
}

void State_NL_Aim::OnPropMissile(const EventValues<SceneEvt::PropMissile>& values) {
    Props::Charge(values.Get<0>(), PropId::Boom, ConsumeWay::Boom);
    // The strike happens before the change of state, which then ends the aiming. The two line
    // props follow the same order.
    Props::FireMissile(mGame, Props::Strike::OncePerBrick);
    mGame.ChangeCleanState(false);
}

void State_NL_Aim::OnPropClearLine1(const EventValues<SceneEvt::PropClearLine1>& values) {
    Props::Charge(values.Get<0>(), PropId::SubOne, ConsumeWay::SubOne);
    Props::ClearOneLine(mGame);
    mGame.ChangeCleanState(false);
}

void State_NL_Aim::OnPropClearLine3(const EventValues<SceneEvt::PropClearLine3>& values) {
    // A true first value means that nothing is charged. The second value is optional and counts as
    // 0 when absent.
    if (!values.Get<0>())
        Props::ChargeClearThreeLines(values.Find<1>() ? *values.Find<1>() : 0);
    Props::ClearThreeLines(mGame);
    mGame.ChangeCleanState(false);
}

void State_NL_Aim::OnPropRebound(const EventValues<SceneEvt::PropRebound>& values) {
    Props::Charge(values.Get<0>(), PropId::Shield, ConsumeWay::Shield);
    UIManager::Notify<UIEvt::PropUseResult>(PropId::Shield);
    const auto inNextVolley = [](const std::shared_ptr<Ball>& ball) { return ball->bDisabled; };
    // The shield is sized by the balls waiting for the next volley, so ones added later are not in
    // this count.
    Props::RaiseShield(mGame, static_cast<int>(std::ranges::count_if(mGame.AllBall(), inNextVolley)));
}

void State_NL_Aim::OnPropAddBall(const EventValues<SceneEvt::PropAddBall>& values) {
    Props::Charge(values.Get<0>(), PropId::Addball, ConsumeWay::AddBall);
    UIManager::Notify<UIEvt::PropUseResult>(PropId::Addball);
    Props::AddExtraBalls(mGame);
    // The count beside the launcher does not follow the balls by itself and has to be refreshed
    // after each addition.
    FreshBallNum();
}

void State_NL_Aim::OnBackRound(const EventValues<SceneEvt::PropBackRound>& values) {
    Props::PayForRollback(values.Get<0>());
    mGame.ChangeBackState(true);
}

void State_NL_Aim::OnNewUserAddBall(const EventValues<SceneEvt::NewUserAddBall>& values) {
    mGame.AddBonusBalls<Ball_NewUser>(values.Get<0>(), false);
    FreshBallNum();
}

void State_NL_Aim::OnTryUseBall(const EventValues<SceneEvt::TryUseBall>& values) {
    mGame.TryUseBall(values.Get<0>());
}

void State_NL_Aim::OnGetAimAngle() {
    // Stays on until this state ends; a new aiming state starts with it off.
    IfSendAimAngle = true;
}

void State_NL_Aim::OnAddBuff() {
    // Taking the buffs hands them over to the next state, which applies them. Called on entry for
    // those already held and on the event for later ones.
    mGame.Sm().Change<State_NL_AddBuf>(mGame, mGame.TakeHeldBuffs());
}

} // namespace vexa
