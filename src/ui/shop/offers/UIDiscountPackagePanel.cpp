/*
 * Decides when the discount package is offered, counts its showing down on the home icon and sells
 * it on its own screen. One shared state object links them: the icon loads it from the
 * preferences, starts or resumes a showing on refresh, and passes the same pointer to the home
 * queue and the screen. A purchase first ends the showing in that state and saves it; the icon
 * hides later, on the notice that the screen sends once it has docked. Code that changes the state
 * has to save it itself, as the helpers that draw or hide the icon do not.
 */
#include "ui/shop/offers/UIDiscountPackagePanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

// The key in the device's preferences; the constant below has the same text but names a table row.
constexpr const char* kStoreKey = "DiscountPackage";
constexpr const char* kRow = "DiscountPackage";

/// The one state of the discount package in this run.
struct DiscountPackageState {
    // Stays null when the stored text cannot be parsed, so users of State() check it.
    std::shared_ptr<DiscountPackage> state;
    bool loaded = false;
};

void Save(const DiscountPackage& state) {
    if (const auto json = CommonTools::Serialize(state))
        Prefs::SetString(kStoreKey, *json);
}

} // namespace

void DiscountPackage::Fields(JsonFields& field) {
    // These names are the keys of the stored text, so renaming one loses that value from states
    // already saved.
    field("id", id)("remainTime", remainTime)("nextShowTime", nextShowTime)("closeTime", closeTime)("isShow", isShow);
}

// The screen.

VEXA_COMPONENT(UIDiscountPackagePanel);

const TimedOfferRow* UIDiscountPackagePanel::Row() const {
    return _record;
}

bool UIDiscountPackagePanel::TakeParam() {
    // The parameter has to be the shared pointer that State() returns; another type, or a null
    // pointer, is refused.
    const auto* state = m_Param.As<std::shared_ptr<DiscountPackage>>();
    if (!state || !*state)
        return false;
    _discountPackage = *state;
    _record = TableManager::GetRecord<Record_DiscountPackage>(_discountPackage->id);
    return true;
}

// The grid's own children are the slots and none are added, so awards beyond their number are not
// shown.
void UIDiscountPackagePanel::FillSlots(const std::vector<AwardItem>& awards) {
    SceneObject& grid = _awardsGrid->Object();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        if (std::size_t(i) < awards.size())
            SetSlot(grid.Child(i), awards[std::size_t(i)]);
        else
            grid.Child(i).SetActive(false);
    }
}

Action UIDiscountPackagePanel::Delivered() const {
    // Captures copies and the shared flag, never the screen, so it can still run after the screen
    // has closed.
    return [bought = hasBuy, id = _record->ID, product = _record->ProductId] {
        *bought = true;
        GlobalData::SendDiscountPackageAction(product, id);
        UIDiscountPackageIcon::EndShowing();
    };
}

void UIDiscountPackagePanel::OnDocked() {
    // EndShowing changes the state but leaves the icon visible. The notice that hides it waits
    // until here, so that the screen still has its icon to dock to.
    if (*hasBuy)
        GlobalData::Instance().subject.Notify(DataEvt::BuyDiscountPackage);
}

// The home icon.

VEXA_COMPONENT(UIDiscountPackageIcon);

std::shared_ptr<DiscountPackage> UIDiscountPackageIcon::State() {
    DiscountPackageState& shared = Engine::Service<DiscountPackageState>();
    if (!shared.loaded) {
        // Set before reading, so the store is read once per run even when parsing fails. Nothing
        // stored gives a fresh state with the row's id and time; unreadable text leaves null, and
        // Refresh then stops with an error.
        shared.loaded = true;
        const std::string stored = Prefs::GetString(kStoreKey);
        if (stored.empty()) {
            shared.state = std::make_shared<DiscountPackage>();
            if (const auto* row = TableManager::GetRecord<Record_DiscountPackage>(kRow)) {
                shared.state->id = row->ID;
                shared.state->remainTime = row->RemainTime;
            }
        } else if (auto parsed = CommonTools::Deserialization<DiscountPackage>(stored)) {
            shared.state = std::make_shared<DiscountPackage>(std::move(*parsed));
        }
    }
    return shared.state;
}

void UIDiscountPackageIcon::EndShowing() {
    // Without a running showing nothing is written, so a second call does no harm.
    if (const std::shared_ptr<DiscountPackage> state = State(); state && state->isShow) {
        state->isShow = false;
        Save(*state);
    }
}

void UIDiscountPackageIcon::OnDeliveredLater(const std::string& productConfigId) {
    const auto* row = TableManager::GetRecord<Record_DiscountPackage>(kRow);
    if (!row || row->ProductId != productConfigId)
        return;
    EndShowing();
    GlobalData::Instance().subject.Notify(DataEvt::BuyDiscountPackage);
}

void UIDiscountPackageIcon::Describe(Fields& fields) {
    fields.Part("offer", _packageObj).Part("caption", _packageTimeLable).Part("icon", _packageIcon);
}

void UIDiscountPackageIcon::OnCreate() {
    AddButtonEvent(_packageIcon, &UIDiscountPackageIcon::Click);
    AddMessageListener(DataEvt::BuyDiscountPackage, &UIDiscountPackageIcon::OnBought);
    _packageObj->SetActive(false);
}

void UIDiscountPackageIcon::Refresh() {
    const auto* row = TableManager::GetRecord<Record_DiscountPackage>(kRow);
    if (!row) {
        Log::Error("未取得付费检测宝箱的配置文件");
        return;
    }
    // Below the opening level the state is neither loaded nor changed here, and the icon keeps the
    // hidden state that OnCreate gave it.
    if (GlobalData::CurrentLevel() < row->OpenLevel)
        return;
    if (!State()) {
        Log::Error("消费检测礼包为空");
        return;
    }
    Check(*row);
    // Saved on each refresh that gets this far, because Check and ShowTest may have moved
    // nextShowTime even when no showing starts.
    Save(*State());
}

void UIDiscountPackageIcon::Check(const Record_DiscountPackage& row) {
    DiscountPackage& state = *State();
    if (state.isShow) {
        // A showing that was running when the state was saved goes on if time is left. ShowStep
        // then finds isShow set, so it neither restarts the clock nor queues the screen again.
        if (state.CatchUp())
            return ShowStep(row);
        state.remainTime = 0;
        state.isShow = false;
        // The showing ran out in the meantime. The pause counts from now, not from the moment it
        // ran out, so the test below does not start a new one in this same refresh.
        state.nextShowTime = CommonTools::ServerNow() + kPauseMillis;
    }
    if (ShowTest(state))
        ShowStep(row);
}

bool UIDiscountPackageIcon::ShowTest(DiscountPackage& state) const {
    const std::int64_t lastPay = GlobalData::Record().LastPayTime;
    // Zero stands for a player with no payment, who is not offered the package.
    if (lastPay == 0)
        return false;
    // A payment less than three days before the planned time replaces that plan. With a showing
    // planned for day 13, a payment on day 11 moves nextShowTime back to day 11, and the test
    // below then holds it off until after day 14. A payment on day 9 leaves day 13 in force.
    if (state.nextShowTime - lastPay < kPauseMillis)
        state.nextShowTime = lastPay;
    const std::int64_t now = CommonTools::ServerNow();
    return now - lastPay > kPauseMillis && now >= state.nextShowTime;
}

void UIDiscountPackageIcon::ShowStep(const Record_DiscountPackage& row) {
    DiscountPackage& state = *State();
    _packageObj->SetActive(true);
    if (!state.isShow) {
        state.isShow = true;
        state.id = row.ID;
        // The same span twice, in seconds and in milliseconds: 3600 gives 3600 and 3,600,000. It
        // is widened before multiplying so that a long span does not overflow an int.
        state.Start(row.RemainTime, std::int64_t(row.RemainTime) * 1000);
        UIHomePanel::RegisterPop("UIDiscountPackagePanel", PopWeight::DiscountPackage, PopType::Once, State());
    }
    _packageTimeLable->SetText(CommonTools::FormaRemaintTime(std::int64_t(state.remainTime) * 1000));
    // Refresh can come here repeatedly during one showing; the flag keeps the countdown registered
    // once, so a tick is not counted twice.
    if (!std::exchange(mCounting, true))
        TimeManager::Instance().RegistCountDown({this, &UIDiscountPackageIcon::CountDown});
}

void UIDiscountPackageIcon::CountDown() {
    const std::shared_ptr<DiscountPackage> state = State();
    if (!state)
        return;
    const bool left = state->Tick();
    _packageTimeLable->SetText(CommonTools::FormaRemaintTime(std::int64_t(state->remainTime) * 1000));
    if (left)
        return;
    // The end of a showing is saved after both changes, the new nextShowTime here and isShow
    // cleared in CloseStep. The ticks before it are not saved here.
    state->nextShowTime = CommonTools::ServerNow() + kPauseMillis;
    CloseStep();
    Save(*state);
}

// Also works when nothing is counting, and leaves saving to the caller.
void UIDiscountPackageIcon::CloseStep() {
    _packageObj->SetActive(false);
    if (const auto state = State())
        state->isShow = false;
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIDiscountPackageIcon::CountDown});
}

void UIDiscountPackageIcon::OnBought() {
    CloseStep();
    if (const auto state = State())
        Save(*state);
}

void UIDiscountPackageIcon::Click() {
    if (State() && !UIHomePanel::BLock())
        UIManager::OpenUI<UIDiscountPackagePanel>(State());
}

void UIDiscountPackageIcon::OnDestroy() {
    // The registration points at this icon, so it has to go before the icon does.
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIDiscountPackageIcon::CountDown});
    UIViewSon::OnDestroy();
}

} // namespace vexa
