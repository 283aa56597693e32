/*
 * Sets the looks of the ball kinds, and the pace and round-end change of the added ball. Each
 * Instant calls Ball::Instant first, because skins, images and effects go onto the view that it
 * builds.
 */
#include "board/balls/BallKinds.h"

#include "board/effects/SceneEffectManager.h"
#include "board/views/BallShap.h"
#include "game/BoardGame.h"
#include "platform/widgets/Panel.h"

namespace vexa {
namespace {

constexpr float kPickupSpeed = 0.03f;

// Null without a view or with a view of another class; the callers then skip the update.
BallShap_Ready* CountingView(const Ball& ball) {
    return dynamic_cast<BallShap_Ready*>(ball.Shap());
}

} // namespace

void Ball_Normal::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    WearSkin();
    if (Shap())
        Shap()->FreshMoveEff(Game().MoveEff());
}

void Ball_NewUser::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    WearSkin();
    bExtre = true;
}

bool Ball_Add::Tidy() {
    // The first round end sets bChanged and ends the view and behaviour. The next Instant then
    // finds the type Normal and builds a normal ball. Later round ends change nothing, and false
    // keeps the ball in the game.
    if (!std::exchange(bChanged, true))
        Destroy();
    return false;
}

void Ball_Add::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    // Until it has changed, the pickup keeps the look of its own view.
    if (bChanged)
        WearSkin();
}

void Ball_Add::FreshSpeed(float value) {
    if (bChanged)
        Ball::FreshSpeed(value);
    else
        mMoveDis = kPickupSpeed;
}

void Ball_Extra::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    WearSkin();
}

void Ball_Prism::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    if (Shap())
        Shap()->FreshImg("Icon_Balls_Add", Game().BallSize());
}

void Ball_Bomb::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    bExtre = true;
}

void Ball_Shoot::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    WearSkin();
    if (!Shap())
        return;
    Shap()->FreshReadyEff(Game().ReadyEff());
    if (auto* panel = Trans()->Get<Panel>())
        panel->SetDepth(SceneEffectManager::DepthAboveScreens());
}

void Ball_Shoot::FreshNum(int num, int exNum, int showType) {
    if (BallShap_Ready* view = CountingView(*this))
        view->FreshNum(num, exNum, showType);
}

void Ball_Shoot::ShowNum(bool flag) {
    if (BallShap_Ready* view = CountingView(*this))
        view->ShowNum(flag);
}

void Ball_Recover::Instant(SceneObject* parent) {
    Ball::Instant(parent);
    WearSkin();
}

void Ball_Recover::FreshNum(int num) {
    if (BallShap_Ready* view = CountingView(*this))
        view->FreshNum(num, 0, BallShap_Ready::kShowCenter);
}

} // namespace vexa
