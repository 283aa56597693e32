#pragma once

#include "game/GameState.h"
#include "game/Game_Normal.h"
#include "game/turn/AimPreview.h"

namespace vexa {

/// Waits for the player: draws the aim line under the finger or the slider, fires on release, and applies the props,
/// bonus balls and buffs that arrive between volleys.
class State_NL_Aim : public StateOf<Game_Normal> {
public:
    explicit State_NL_Aim(Game_Normal& game) : StateOf(game), mPreview(game) {}

    void OnEnter() override;
    void OnLeave() override;

private:
    void BindEvents();
    void FreshBallNum();

    void OnTouch(const InputEvent& touch);
    void OnDrag(const InputEvent& touch);
    void OnShoot(const InputEvent& touch);
    void OnSlidingBlock(const EventValues<SceneEvt::SlidingBlock>& values);
    void OnFakeHandPos();
    void OnGetAimAngle();
    void AimAt(Vec2 point);
    void Fire(Vec2 direction);
    Vec2 BoardPoint(const InputEvent& touch) const;

    void OnPropMissile(const EventValues<SceneEvt::PropMissile>& values);
    void OnPropClearLine1(const EventValues<SceneEvt::PropClearLine1>& values);
    void OnPropClearLine3(const EventValues<SceneEvt::PropClearLine3>& values);
    void OnPropRebound(const EventValues<SceneEvt::PropRebound>& values);
    void OnPropAddBall(const EventValues<SceneEvt::PropAddBall>& values);
    void OnBackRound(const EventValues<SceneEvt::PropBackRound>& values);
    void OnNewUserAddBall(const EventValues<SceneEvt::NewUserAddBall>& values);
    void OnTryUseBall(const EventValues<SceneEvt::TryUseBall>& values);
    void OnAddBuff();

    AimPreview mPreview;
    Vec2 mStartPoint{};
    /// The point aimed at; the start point itself when there is no aim.
    Vec2 mTouchPoint{};
    /// A press was seen. Without one, a release is the end of the tap that started the game or closed a screen.
    bool mPressed = false;
    /// The press began on a screen's controls, so it never aims.
    bool mClickUI = false;
    /// The slider is being dragged, and touches are ignored.
    bool mSlider = false;
    /// A guide follows the aim and waits for the shot.
    bool IfSendAimAngle = false;
};

} // namespace vexa
