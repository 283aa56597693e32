#include "events/timechest/UITimeChest.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "config/rows/EventRows.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/timechest/Activity_TimeChest.h"
#include "framework/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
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
    return CommonTools::FormaRemaintTime(std::int64_t(chest.remainTime) * kMillisecondsPerSecond);
}

/// A target passed since the last home refresh counts as reached; the chest is finished at the next one.
int LevelsToTarget(const TimeChest& chest) {
    return std::max(chest.targetLevel - GlobalData::CurrentLevel(), 0);
}

} // namespace

std::vector<int> DrawBoxCoins(const std::string& boxDate) {
    std::vector<int> coins;
    for (const std::string& item : text::Split(boxDate, ',')) {
        const std::vector<std::string> countAndRange = text::Split(item, ':');
        const std::vector<std::string> range =
            countAndRange.size() == 2 ? text::Split(countAndRange[1], '-') : std::vector<std::string>{};
        const auto count = countAndRange.size() == 2 ? text::ParseInt(countAndRange[0]) : std::nullopt;
        const auto least = range.size() == 2 ? text::ParseInt(range[0]) : std::nullopt;
        const auto most = range.size() == 2 ? text::ParseInt(range[1]) : std::nullopt;
        if (!count || !least || !most || *least > *most || *count < 0) {
            Log::Error("The time chest's prize \"{}\" is not count:least-most", item);
            continue;
        }
        for (int i = 0; i < *count; ++i)
            coins.push_back(*least == *most ? *least : Random::Range(*least, *most + 1));
    }
    return coins;
}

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
    if (timeChestAct && timeChestAct->IfChestFinished())
        UIManager::OpenUI<UITCCompletePanel>();
    else
        UIManager::OpenUI<UITCShowPanel>();
}

void UITimeChestIcon::ResetAnimation() {
    anim->Object().SetLocalAngle(0);
}

void UITimeChestIcon::SwitchEffect(Ref<SceneObject>& effect, const char* path, bool on) {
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
    ShowTime();
    if (!std::exchange(mCounting, true))
        TimeManager::Instance().RegistCountDown({this, &UITimeChestIcon::ShowTime});
}

void UITimeChestIcon::OnFinish() {
    TimeChestObj->SetActive(true);
    ResetAnimation();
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

void UITCAwardBox::SetData(int coins, SceneObject* coinIcon, Label* coinTotal, UITCCompletePanel* screen) {
    _coin = coins;
    flyCoinTarget = coinIcon;
    totolCoinLable = coinTotal;
    mScreen = screen;
}

void UITCAwardBox::OnTap() {
    if (hasOpened || !mScreen || !mScreen->CanOpen(_coin))
        return;
    SoundManager::Instance().Play("V52yx11");
    hasOpened = true;
    boxIcon->SetActive(false);
    StartRoutine(Open());
}

Routine UITCAwardBox::Open() {
    constexpr float kFlightSeconds = 0.5f;
    PlayEffect("UIEffect/Eff_UITCCompletePanel_baodian", &Object());
    coinObj->SetActive(true);
    coinLable->Object().SetActive(true);
    coinLable->SetText(fmt::format("x {}", _coin));
    co_await Wait::Seconds(0.5);
    SceneObject* flight = Copy(Object().Parent(), &*coinObj);
    if (!flight || !flyCoinTarget)
        co_return;
    flight->SetWorldPosition(coinObj->WorldPosition());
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
    fields.Part("keys", keysHolder).Parts("key", mKeys).Part("best", bestCoinIcon).Part("bestCoins", bestCoinLabel);
    fields.Part("check", checkIcon).Part("total", totleCoinTrans);
}

void UITCCompletePanel::OnCreate() {
    adButton->Rewarded = {this, &UITCCompletePanel::OnVideo};
    DealBoxes();
}

void UITCCompletePanel::DealBoxes() {
    const Activity_TimeChest* event = TimeChestEvent();
    const TimeChest* chest = event ? event->FinishedTimeChest() : nullptr;
    if (!chest) {
        Log::Error("获取宝箱数据失败");
        return;
    }
    mDealt = true;
    _keyCount = kKeys;
    _openBoxCount = 0;
    const auto* row = TableManager::GetRecord<Record_TimeChest>(std::to_string(chest->Id));
    _coinsList = row ? DrawBoxCoins(row->BoxDate) : std::vector<int>{};
    _bestCoinNum = _coinsList.empty() ? 0 : std::ranges::max(_coinsList);
    bestCoinLabel->SetText(fmt::format("x {}", _bestCoinNum));

    SceneObject* coinIcon = totleCoinTrans->Find("coinIcon");
    SceneObject* coinLabel = totleCoinTrans->Find("coinLable");
    Label* total = coinLabel ? coinLabel->Get<Label>() : nullptr;
    for (SceneObject* child : boxesHolder->Children()) {
        auto* box = child->Get<UITCAwardBox>();
        if (!box)
            continue;
        int coins = 0;
        if (!_coinsList.empty()) {
            const auto drawn = _coinsList.begin() + Random::Range(0, int(_coinsList.size()));
            coins = *drawn;
            _coinsList.erase(drawn);
        }
        box->SetData(coins, coinIcon, total, this);
    }
    AddButtonEvent(okButton, &UITCCompletePanel::Finish);
    AddButtonEvent(thankButton, &UITCCompletePanel::Finish);
}

void UITCCompletePanel::ShowPanel() {
    UIView::ShowPanel();
    okButton->SetActive(false);
    adButton->Object().SetActive(false);
    thankButton->SetActive(false);
    keysHolder->SetActive(true);
    if (!mDealt)
        return; // nothing to claim: it must not consume or pay anything
    if (SceneObject* label = totleCoinTrans->Find("coinLable"); label && label->Get<Label>())
        label->Get<Label>()->SetText(std::to_string(GlobalData::Coins()));
}

bool UITCCompletePanel::CanOpen(int coins) {
    if (_keyCount <= 0 || _openBoxCount >= kBoxes)
        return false;
    // The chest is used up by its first box, and each box pays as it opens, so that a game stopped while the boxes
    // are open keeps what they held and a claim left unopened can be made again.
    if (_openBoxCount == 0)
        if (Activity_TimeChest* event = TimeChestEvent(); event && event->IfChestFinished())
            event->OpenTimeChest();
    --_keyCount;
    ++_openBoxCount;
    if (coins > 0) {
        GlobalData::AddCoin(coins);
        GlobalData::SynCoin(coins);
    }
    if (coins == _bestCoinNum) {
        bestCoinIcon->SetActive(false);
        checkIcon->SetActive(true);
    }
    for (const Ref<SceneObject>& key : mKeys) {
        if (key->IsActive()) {
            key->SetActive(false);
            break;
        }
    }
    if (_keyCount > 0)
        return true;
    if (_openBoxCount >= kBoxes) {
        okButton->SetActive(true);
    } else {
        adButton->Object().SetActive(true);
        DelayCall(1, [this] { thankButton->SetActive(true); });
    }
    keysHolder->SetActive(false);
    return true;
}

void UITCCompletePanel::OnVideo() {
    _keyCount = kKeys;
    adButton->Object().SetActive(false);
    thankButton->SetActive(false);
    okButton->SetActive(false);
    keysHolder->SetActive(true);
    for (const Ref<SceneObject>& key : mKeys)
        key->SetActive(true);
    if (auto* table = keysHolder->Get<LayoutGroup>())
        table->Reposition();
}

void UITCCompletePanel::Finish() {
    Close();
}

} // namespace vexa
