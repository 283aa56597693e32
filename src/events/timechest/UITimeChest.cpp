/*
 * Shows the time chest on the home page, in a panel while it runs, and in a claim screen with its
 * boxes. Activity_TimeChest holds the state; the icon follows its Show, Finish and Close notices,
 * and the screens read it when they open. In the claim, a tapped box asks
 * UITCCompletePanel::CanOpen, which has the event spend a key and pay the coins, and only then
 * plays its opening. ShowClaim redraws the keys and buttons from the stored claim after each
 * opened box and each rewarded video.
 */
#include "events/timechest/UITimeChest.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "data/GameRecord.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/timechest/Activity_TimeChest.h"
#include "framework/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"

namespace vexa {
namespace {

Activity_TimeChest* TimeChestEvent() {
    return ActivityManager::GetActivity<Activity_TimeChest>();
}

std::string TimeLeft(const TimeChest& chest) {
    // The seconds are widened before they are multiplied, so that a long countdown does not
    // overflow an int.
    return CommonTools::FormaRemaintTime(std::int64_t(chest.remainTime) * kMillisecondsPerSecond);
}

/// A target passed since the last home refresh counts as reached; the chest is finished at the next one.
int LevelsToTarget(const TimeChest& chest) {
    // With a target of 43, level 40 gives 3 and level 45 gives 0 instead of -2.
    return std::max(chest.targetLevel - GlobalData::CurrentLevel(), 0);
}

} // namespace

VEXA_COMPONENT(UITimeChestIcon);
VEXA_COMPONENT(UITCShowPanel);
VEXA_COMPONENT(UITCAwardBox);
VEXA_COMPONENT(UITCCompletePanel);

// The icon.

void UITimeChestIcon::Describe(Fields& fields) {
    fields.Part("time", timeCountLable).Part("levels", targetLevelLable).Part("chestIcon", chestIcon);
    fields.Part("chestObj", TimeChestObj).Part("chest", anim).Part("appear", showEffect).Part("ready", mTimeChestOpen);
}

void UITimeChestIcon::OnCreate() {
    timeChestAct = TimeChestEvent();
    TimeChestObj->SetActive(false);
    // Without an open event the icon stays hidden and gets neither tap nor listeners, which is why
    // the notice handlers can use timeChestAct without a null test.
    if (!timeChestAct || !timeChestAct->IsOpen())
        return;
    timeCountLable->Object().SetActive(false);
    showEffect->SetActive(false);
    AddButtonEvent(chestIcon, &UITimeChestIcon::OnTap);
    AddMessageListener(DataEvt::ShowTimeChest, &UITimeChestIcon::OnShow);
    AddMessageListener(DataEvt::FinishTimeChest, &UITimeChestIcon::OnFinish);
    AddMessageListener(DataEvt::CloseTimeChest, &UITimeChestIcon::OnClose);
}

void UITimeChestIcon::OnDestroy() {
    // mCounting records whether ShowTime is registered with the TimeManager. Exchanging it keeps
    // registering and unregistering in pairs, however often the notices repeat, and the
    // registration must not outlive the icon.
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UITimeChestIcon::ShowTime});
    ActivityIcon::OnDestroy();
}

void UITimeChestIcon::OnFocus(bool focused) {
    if (focused && timeChestAct)
        timeChestAct->RefreshRemainTime();
}

void UITimeChestIcon::RefreshTimeChest() {
    if (timeChestAct)
        timeChestAct->RefreshTimeChest();
}

void UITimeChestIcon::OnTap() {
    // This also holds for a claim that was begun and left, so the tap leads back to its remaining
    // boxes.
    if (timeChestAct && timeChestAct->IfChestFinished())
        UIManager::OpenUI<UITCCompletePanel>();
    else
        UIManager::OpenUI<UITCShowPanel>();
}

void UITimeChestIcon::ResetAnimation() {
    anim->Object().SetLocalAngle(0);
}

void UITimeChestIcon::SwitchEffect(Ref<SceneObject>& effect, const char* path, bool on) {
    // The effect is made at its first use and kept in the caller's member, which is why the Ref is
    // passed by reference. If it could not be made, the next call tries again.
    if (!effect)
        effect = AddEffect(path, chestIcon);
    if (effect)
        effect->SetActive(on);
}

void UITimeChestIcon::OnShow() {
    const TimeChest* chest = timeChestAct->CurrentTimeChest();
    if (!chest)
        return;
    TimeChestObj->SetActive(true);
    // Each home refresh repeats the notice for a running chest; the entrance plays only when the
    // chest is new.
    if (timeChestAct->ShowAppearEffect()) {
        showEffect->SetActive(true);
        ResetAnimation();
        anim->Play("Anm_levelBox_Sprite");
    }
    SwitchEffect(_chestFlashEffect, "GameEffect/Eff_TimeChest_flash", true);
    SwitchEffect(_chestOpenEffect, "UIEffect/Eff_timeChest_open", false);
    mTimeChestOpen->SetActive(false);
    timeCountLable->Object().SetActive(true);
    targetLevelLable->Object().SetActive(true);
    const std::string levels = fmt::format("[FEFE00]{}[-]", LevelsToTarget(*chest));
    targetLevelLable->SetText(CommonTools::FormatLan("UI_V6b_text2", levels));
    // Fills the label at once instead of leaving it stale until the next tick of the countdown.
    ShowTime();
    if (!std::exchange(mCounting, true))
        TimeManager::Instance().RegistCountDown({this, &UITimeChestIcon::ShowTime});
}

void UITimeChestIcon::OnFinish() {
    TimeChestObj->SetActive(true);
    ResetAnimation();
    // This notice too comes again at each refresh while a chest waits, so every step here has to
    // bear being repeated.
    anim->Play("Anm_levelBox_Sprite_lingqu");
    SwitchEffect(_chestFlashEffect, "GameEffect/Eff_TimeChest_flash", false);
    SwitchEffect(_chestOpenEffect, "UIEffect/Eff_timeChest_open", true);
    mTimeChestOpen->SetActive(true);
    timeCountLable->Object().SetActive(false);
    targetLevelLable->Object().SetActive(false);
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UITimeChestIcon::ShowTime});
}

void UITimeChestIcon::OnClose() {
    ResetAnimation();
    anim->Stop();
    // The effects are switched off directly, since SwitchEffect would first create one that was
    // never used.
    for (const Ref<SceneObject>& effect : {_chestFlashEffect, _chestOpenEffect})
        if (effect)
            effect->SetActive(false);
    TimeChestObj->SetActive(false);
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UITimeChestIcon::ShowTime});
}

void UITimeChestIcon::ShowTime() {
    if (const TimeChest* chest = timeChestAct ? timeChestAct->CurrentTimeChest() : nullptr)
        timeCountLable->SetText(TimeLeft(*chest));
}

// The running chest.

void UITCShowPanel::Describe(Fields& fields) {
    fields.Part("time", timeCountLable).Part("levels", levelLable).Part("title", title).Part("ok", okButton);
}

void UITCShowPanel::OnCreate() {
    AddButtonEvent(okButton, [this] { Close(); });
    RegistCountDown(&UITCShowPanel::ShowTime);
}

void UITCShowPanel::ShowPanel() {
    UIView::ShowPanel();
    title->SetText(CommonTools::FormatLan("UI_Timechest_text2"));
    if (const TimeChest* chest = TimeChestEvent() ? TimeChestEvent()->CurrentTimeChest() : nullptr)
        levelLable->SetText(CommonTools::FormatLan("UI_V6b_text3", LevelsToTarget(*chest)));
    // Sets the time as the panel opens; from then on the countdown registered in OnCreate keeps it
    // current.
    ShowTime();
}

void UITCShowPanel::ShowTime() {
    if (const TimeChest* chest = TimeChestEvent() ? TimeChestEvent()->CurrentTimeChest() : nullptr)
        timeCountLable->SetText(TimeLeft(*chest));
}

// A box.

void UITCAwardBox::Describe(Fields& fields) {
    fields.Part("box", boxBg).Part("closed", boxIcon).Part("coin", coinObj).Part("coins", coinLable);
}

void UITCAwardBox::OnCreate() {
    AddButtonEvent(boxBg, &UITCAwardBox::OnTap);
}

void UITCAwardBox::SetData(int position, int coins, bool opened, SceneObject* coinIcon, Label* coinTotal,
                           UITCCompletePanel* screen) {
    mPosition = position;
    _coin = coins;
    flyCoinTarget = coinIcon;
    totolCoinLable = coinTotal;
    mScreen = screen;
    hasOpened = opened;
    // A box opened earlier in the claim goes straight to its open look, with no effect and no
    // flying coin, since it was paid when it was opened. A closed one keeps its coins to itself
    // until the tap.
    if (!opened)
        return;
    boxIcon->SetActive(false);
    coinObj->SetActive(true);
    coinLable->Object().SetActive(true);
    coinLable->SetText(fmt::format("x {}", _coin));
}

void UITCAwardBox::OnTap() {
    // CanOpen spends a key and pays, so it must come last: a box that is already open never
    // reaches it.
    if (hasOpened || !mScreen || !mScreen->CanOpen(mPosition))
        return;
    SoundManager::Instance().Play("V52yx11");
    hasOpened = true;
    boxIcon->SetActive(false);
    StartRoutine(Open());
}

// Only for show: the coins were paid before this starts, so a screen closed halfway through loses
// nothing but the animation.
Routine UITCAwardBox::Open() {
    constexpr float kFlightSeconds = 0.5f;
    PlayEffect("UIEffect/Eff_UITCCompletePanel_baodian", &Object());
    coinObj->SetActive(true);
    coinLable->Object().SetActive(true);
    coinLable->SetText(fmt::format("x {}", _coin));
    co_await Wait::Seconds(0.5);
    SceneObject* flight = Copy(Object().Parent(), &*coinObj);
    // The target is tested after the wait, as it may have gone in the meantime.
    if (!flight || !flyCoinTarget)
        co_return;
    flight->SetWorldPosition(coinObj->WorldPosition());
    // The Ref lets the end of the flight find out whether the copy still exists before destroying
    // it.
    const Ref<SceneObject> coin = flight;
    Tween::Move(*flight, flyCoinTarget->WorldPosition(), kFlightSeconds)
        .OnFinished({this, [this, coin] {
                         if (flyCoinTarget)
                             PlayEffect("UIEffect/Eff_Shdian_Settlement_jinbi", flyCoinTarget);
                         if (coin)
                             coin->Destroy();
                         if (totolCoinLable)
                             totolCoinLable->SetText(
                                 std::to_string(text::ParseInt(totolCoinLable->Text()).value_or(0) + _coin));
                     }});
}

// The claim.

void UITCCompletePanel::Describe(Fields& fields) {
    fields.Part("boxes", boxesHolder).Part("video", adButton).Part("ok", okButton).Part("thanks", thankButton);
    fields.Part("keys", keysHolder)
        .Part("keyRow", mKeyRow)
        .Parts("key", mKeys)
        .Part("best", bestCoinIcon)
        .Part("bestCoins", bestCoinLabel);
    fields.Part("check", checkIcon).Part("total", totleCoinTrans);
}

void UITCCompletePanel::OnCreate() {
    // The keys that a video gives belong to the claim, not to this screen: they are the claim's even if it has closed.
    adButton->Grant = []() -> Action {
        return [] {
            if (Activity_TimeChest* event = TimeChestEvent())
                event->GiveKeys();
        };
    };
    // Once a video has been rewarded, the screen is redrawn with the keys it gave.
    adButton->Rewarded = {this, &UITCCompletePanel::ShowClaim};
    DealBoxes();
}

void UITCCompletePanel::DealBoxes() {
    Activity_TimeChest* event = TimeChestEvent();
    // The first call for a won chest deals the boxes; later calls return the same claim, so a
    // reopened screen shows the same coins.
    const TimeChestClaim* claim = event ? event->Claim() : nullptr;
    if (!claim) {
        Log::Error("获取宝箱数据失败");
        return;
    }
    // Set only when there is a claim; ShowPanel and ShowClaim do nothing with the claim without
    // it.
    mDealt = true;
    _bestCoinNum = claim->boxes.empty() ? 0 : std::ranges::max(claim->boxes);
    bestCoinLabel->SetText(fmt::format("x {}", _bestCoinNum));

    SceneObject* coinIcon = totleCoinTrans->Find("coinIcon");
    SceneObject* coinLabel = totleCoinTrans->Find("coinLable");
    Label* total = coinLabel ? coinLabel->Get<Label>() : nullptr;
    int position = 0;
    for (SceneObject* child : boxesHolder->Children()) {
        auto* box = child->Get<UITCAwardBox>();
        // position counts boxes only, so children of another kind do not shift the numbering, and
        // boxes beyond those of the claim are left without data.
        if (!box || position >= int(claim->boxes.size()))
            continue;
        const bool opened = std::ranges::find(claim->opened, position) != claim->opened.end();
        box->SetData(position, claim->boxes[position], opened, coinIcon, total, this);
        ++position;
    }
    AddButtonEvent(okButton, &UITCCompletePanel::Finish);
    AddButtonEvent(thankButton, &UITCCompletePanel::Finish);
}

void UITCCompletePanel::ShowPanel() {
    UIView::ShowPanel();
    // The buttons start hidden, and ShowClaim decides which of them fits the state of the claim.
    okButton->SetActive(false);
    adButton->Object().SetActive(false);
    thankButton->SetActive(false);
    keysHolder->SetActive(true);
    if (!mDealt)
        return; // nothing to claim: it must not consume or pay anything
    // The player's coins already include the boxes opened on an earlier visit; only those opened
    // from now on are added by their flights.
    if (SceneObject* label = totleCoinTrans->Find("coinLable"); label && label->Get<Label>())
        label->Get<Label>()->SetText(std::to_string(GlobalData::Coins()));
    ShowClaim();
}

// Asking opens the box: true means that a key is spent and the coins are paid, so it may be called
// only once for a tap.
bool UITCCompletePanel::CanOpen(int position) {
    // Each box pays as it opens, and the claim keeps which are open and the keys left, so that a game stopped or a
    // screen closed while the boxes are open goes on where it was.
    Activity_TimeChest* event = TimeChestEvent();
    if (!event || !event->OpenBox(position))
        return false;
    ShowClaim();
    return true;
}

void UITCCompletePanel::ShowClaim() {
    Activity_TimeChest* event = TimeChestEvent();
    const TimeChestClaim* claim = event ? event->Claim() : nullptr;
    if (!mDealt || !claim)
        return;
    const int keys = claim->keys;
    const bool allOpen = claim->opened.size() >= claim->boxes.size();
    // The best prize is matched by its amount, so with two boxes of 50 as the best, opening either
    // one counts as finding it.
    const bool bestFound = std::ranges::any_of(claim->opened, [&](int position) {
        return position >= 0 && position < int(claim->boxes.size()) && claim->boxes[position] == _bestCoinNum;
    });
    bestCoinIcon->SetActive(!bestFound);
    checkIcon->SetActive(bestFound);
    // The keys used are the first ones.
    for (size_t i = 0; i < mKeys.size(); ++i)
        mKeys[i]->SetActive(int(i) >= int(mKeys.size()) - keys);
    // With three key icons and 2 keys left, the first icon has been hidden above; the row then
    // closes up around the rest.
    keysHolder->SetActive(keys > 0);
    if (keys > 0)
        mKeyRow->Reposition();
    // Out of keys, the player gets the ok button if all boxes are open, or else the offer of a
    // video and, a little later, the button to decline it.
    okButton->SetActive(keys <= 0 && allOpen);
    adButton->Object().SetActive(keys <= 0 && !allOpen);
    if (keys > 0 || allOpen) {
        thankButton->SetActive(false);
        // Calls off a pending thank button: if a video brings keys before the delay is over, the
        // delayed call finds the flag cleared and does nothing.
        mThanksDue = false;
    } else if (!thankButton->IsActive() && !std::exchange(mThanksDue, true)) {
        // mThanksDue is set by now, so further redraws during the wait do not start a second
        // delay.
        DelayCall(1, [this] {
            if (std::exchange(mThanksDue, false))
                thankButton->SetActive(true);
        });
    }
}

void UITCCompletePanel::Finish() {
    // Ends the claim for good, along with any boxes still closed. Closing the screen in another
    // way keeps the claim for the next tap on the icon.
    if (Activity_TimeChest* event = TimeChestEvent())
        event->EndClaim();
    Close();
}

} // namespace vexa
