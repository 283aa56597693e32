/*
 * Draws one cell of the collection from its ball row and turns a tap into a change of the ball in
 * use. SetDate stores the row, the callback and the list of new balls, and RefreshView then works
 * out the lock, the new-ball effect and the in-use mark afresh from saved state. A tap on an
 * unlocked cell puts its ball in use first and calls the owner back second.
 */
#include "ui/home/balls/UIBallItem_View3.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/Sprite.h"
#include "ui/home/balls/BallCollection.h"

namespace vexa {

VEXA_COMPONENT(UIBallItem_View3);

namespace {

constexpr const char* kInUseGlow = "UIEffect/Pifu_LV";
constexpr const char* kPressClip = "Ani_pifu_Big";
constexpr const char* kReleaseClip = "Ani_pifu_Smail";

} // namespace

void UIBallItem_View3::Describe(Fields& fields) {
    fields.Part("selectIcon", selectIcon).Part("lockedIcon", lockedIcon).Part("hintPlace", descriptionLableTrans);
    fields.Part("ballSprite", ballSprite).Part("openEffect", openEffect).Attribute("smallBallScale", mSmallBallScale);
    fields.Part("myAnimation", myAnimation);
}

void UIBallItem_View3::OnCreate() {
    PointerListener& listener = PointerListener::Of(ballSprite->Object());
    listener.Pressed.Set({this, &UIBallItem_View3::ClickBg});
    listener.Clicked.Set({this, [this](SceneObject&) { OnBallClick(); }});
}

void UIBallItem_View3::SetDate(const Record_Ball* record_Ball, Selected callBack,
                               const std::vector<std::string>* unlockBalls) {
    selectCallBack = std::move(callBack);
    ballRecord = record_Ball;
    toUnLockBalls = unlockBalls;
    if (!record_Ball)
        return;
    ballSprite->SetSpriteName(record_Ball->Icon);
    openEffect->SetActive(false);
    selectIcon->SetActive(false);
    RefreshView();
    // Only size 1 takes the small scale; a ball of any other size is drawn at 1.
    const float scale = record_Ball->Size == 1 ? mSmallBallScale : 1;
    ballSprite->Object().SetLocalScale({scale, scale});
}

void UIBallItem_View3::RefreshView() {
    // The old glow goes before the early returns, so a cell never holds two glows, nor keeps one
    // once its ball is locked or out of use.
    if (selectEffect)
        selectEffect->Destroy();
    selectEffect = nullptr;
    if (!ballRecord)
        return;
    isLock = !BallCollection::Owns(*ballRecord);
    lockedIcon->SetActive(isLock);
    if (isLock) {
        selectIcon->SetActive(false);
        return;
    }
    selectIcon->SetActive(false);
    const bool isNew = toUnLockBalls && std::ranges::find(*toUnLockBalls, ballRecord->ID) != toUnLockBalls->end();
    // Only SetDate turns this effect off, so a redraw after a tap leaves it running.
    if (isNew && !openEffect->IsActive())
        openEffect->SetActive(true);

    // An empty name leaves the choice to the saved ball. Otherwise the game's ball must match this
    // icon and the saved ball must still be this row. A pending trial hides the mark in either
    // case.
    const std::string gameBall = BallCollection::GameBall();
    if (!gameBall.empty() && gameBall != ballRecord->Icon)
        return;
    if (GlobalData::CurrentBall() != ballRecord->ID || !Prefs::GetString(PlayerKey::TryUseBallByRewardAD).empty())
        return;
    selectIcon->SetActive(true);
    selectEffect = AddEffect(kInUseGlow, &Object());
}

void UIBallItem_View3::ClickBg(SceneObject&, bool state) {
    if (!ballRecord)
        return;
    myAnimation->Play(state ? kPressClip : kReleaseClip);
}

void UIBallItem_View3::OnBallClick() {
    if (!ballRecord)
        return;
    if (!isLock)
        BallCollection::Use(*ballRecord, false);
    // A locked ball is reported too, because the panel answers that tap by moving its hint to the
    // cell.
    if (selectCallBack)
        selectCallBack(*this);
}

} // namespace vexa
