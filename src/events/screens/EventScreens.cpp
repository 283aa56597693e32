/*
 * Works out what the live-event screens draw and carries out their buttons. ChooseChest picks a
 * chest from the running total and the chests taken, the header's templates turn the choice into a
 * look, and ShowChest puts that on the widgets. The energy pop-up asks for its event again in each
 * handler. A main screen closes through FlyToIcon, a routine that works on the screen itself until
 * it calls Close.
 */
#include "events/screens/EventScreens.h"

#include <cmath>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "events/Activity.h"
#include "events/ActivityManager.h"
#include "events/EnergyActivity.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"

namespace vexa {
namespace EventScreens {

// A `need` of 0 or less counts as 1, so there is no division by zero. With 1 of 4 and a width of
// 246 the share is 61.5, which becomes 62 here and 61 in BarWidthCut; 5 of 4 would be 307.5 and
// stops at 246.
int BarWidth(int total, int need, int maxWidth) {
    const double full = double(total) / double(std::max(1, need)) * maxWidth;
    return std::min(maxWidth, int(std::nearbyint(full)));
}

int BarWidthCut(int total, int need, int maxWidth) {
    const double full = double(total) / double(std::max(1, need)) * maxWidth;
    return std::min(maxWidth, int(full));
}

void FillAward(SceneObject* view, const AwardItem& award) {
    if (!view)
        return;
    view->SetActive(true);
    const Record_Prop* prop = TableManager::GetProp(award.propId);
    if (!prop)
        return;
    constexpr int kCoins = 1;
    if (SceneObject* icon = view->Find("icon")) {
        if (Sprite* sprite = icon->Get<Sprite>()) {
            sprite->SetSpriteName(prop->Icon);
            // The native size is that of the sprite in place, so the name has to be set first.
            sprite->SetNativeSize();
        }
        icon->SetLocalScale(prop->Type == kCoins ? 0.62f : 0.8f);
    }
    if (SceneObject* label = view->Find("Label"); label && label->Get<Label>())
        label->Get<Label>()->SetText(std::to_string(award.propNum));
}

// Copies are taken after `first` has been filled, so each starts with the first award's look until
// FillAward replaces it. An empty list leaves `first` untouched.
void FillAwards(SceneObject* first, SceneObject* grid, const std::vector<AwardItem>& awards) {
    for (size_t i = 0; i < awards.size(); ++i) {
        SceneObject* view = i == 0 ? first : UIElement::Copy(grid, first);
        FillAward(view, awards[i]);
    }
    if (grid && grid->Get<LayoutGroup>())
        grid->Get<LayoutGroup>()->Reposition();
}

void PayChest(const std::string& award, Action onShown) {
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(award);
    // Credited before the pop-up opens, so the award does not depend on the pop-up being seen to
    // its end.
    CommonTools::DispenseAward(awards);
    UINormalRewardPanel::Show(awards, std::move(onShown));
}

bool SetChestTexture(Picture* picture, const std::string& name) {
    if (!picture || name.empty())
        return false;
    std::shared_ptr<Texture> texture = ResMngr::LoadAsset<Texture>("UI/UITexture/" + name);
    if (!texture)
        return false;
    picture->SetTexture(std::move(texture));
    return true;
}

// Only the bar is capped: a total of 12 with a need of 10 reads "12/10" beside a full bar.
bool ShowChest(const ChestLook& look, int total, Picture* picture, Label* label, Widget* bar, int barWidth) {
    if (!look.row)
        return false;
    label->SetText(fmt::format("{}/{}", total, look.need));
    bar->SetWidth(float(BarWidth(total, look.need, barWidth)));
    return SetChestTexture(picture, look.texture);
}

// With needs of 5, 10 and 20, a total of 12 and chest 1 taken, chest 1 is passed over and chest 2
// comes back ready; once 2 is taken as well, 3 comes back not ready. Stopping at the first unmet
// need relies on the needs rising.
ChestChoice ChooseChest(const std::vector<int>& needs, int total, const std::vector<int>& taken) {
    for (size_t i = 0; i < needs.size(); ++i) {
        const int number = int(i) + 1;
        if (total < needs[i])
            return {number, false};
        if (std::ranges::find(taken, number) == taken.end())
            return {number, true};
    }
    return {};
}

// The clip name and both callbacks are taken by value because the routine outlives the call that
// starts it. `screen` and `player` are references and have to live until `close` runs.
Routine FlyToIcon(UIView& screen, ClipPlayer& player, std::string clip, std::function<std::optional<Vec2>()> target,
                  float scale, std::function<void()> close) {
    constexpr double kClipSeconds = 0.7;
    constexpr float kFlightSeconds = 0.2f;
    // A screen on its way out takes no more taps, also while it is still listed, as when its own button closes it.
    screen.TakeNoInput();
    player.Play(clip);
    co_await Wait::Seconds(kClipSeconds);
    // Asked only now, after the clip, so the flight heads for where the target is at that moment.
    if (const std::optional<Vec2> to = target()) {
        Tween::Move(screen.Object(), *to, kFlightSeconds);
        Tween::Scale(screen.Object(), scale, kFlightSeconds);
    }
    co_await Wait::Seconds(kFlightSeconds);
    close();
}

void ShowTime(Label& time, const Activity* event) {
    if (event)
        time.SetText(
            CommonTools::FormaRemaintTime(event->IsOpen() ? std::max<std::int64_t>(0, event->RemainTime()) : 0));
}

std::optional<Vec2> HomeIcon(std::string_view path) {
    const UIView* main = UIManager::GetPanelScript("UIMainPanel");
    return main ? std::optional(main->GetChildPos(path)) : std::nullopt;
}

} // namespace EventScreens

// The main screens.

void EventScreen::Describe(Fields& fields) {
    fields.OptionalPart("ani", mAni);
}

void EventScreen::CloseToIcon(std::string clip, std::string iconPath) {
    if (std::exchange(mClosing, true))
        return;
    if (!mAni) {
        Close();
        return;
    }
    StartRoutine(EventScreens::FlyToIcon(
        *this, *mAni, std::move(clip), [iconPath] { return EventScreens::HomeIcon(iconPath); }, 0.5f,
        [this] { Close(); }));
}

// The energy pop-ups.

void EnergyBuyPanel::Describe(Fields& fields) {
    fields.Part("heart", mHeart).Part("vit", mVit).Part("time", mTime).Part("price", mCoin);
    fields.Part("close", mClose).Part("buy", mBuyButton).Part("cool", mCool);
}

void EnergyBuyPanel::OnCreate() {
    // Matches the initial false of isCool: SetCool touches the object only on a change, so a first
    // SetCool(false) would not hide it.
    mCool->SetActive(false);
    AddButtonEvent(mClose, [this] { Close(); });
    AddButtonEvent(mBuyButton, &EnergyBuyPanel::Buy);
    AddMessageListener(DataEvt::VitChange, &EnergyBuyPanel::ShowVit);
    AddMessageListener(DataEvt::ActivityTime, &EnergyBuyPanel::CoolStep);
}

void EnergyBuyPanel::OnStart() {
    const EnergyActivity* event = Event();
    if (!event || !event->Config())
        return;
    mCoin->SetText(std::to_string(event->Config()->vitNeedCoin));
    ShowVit();
    CoolStep();
}

void EnergyBuyPanel::ShowVit() {
    if (const EnergyActivity* event = Event())
        mVit->SetText(event->GetVitString());
}

void EnergyBuyPanel::CoolStep() {
    const EnergyActivity* event = Event();
    if (!event || event->VitIsFull()) {
        SetCool(false);
        return;
    }
    SetCool(true);
    mTime->SetText(CommonTools::FormaRemaintTime(std::max<std::int64_t>(0, event->GetVitRemainTime())));
}

void EnergyBuyPanel::SetCool(bool cool) {
    if (std::exchange(isCool, cool) != cool)
        mCool->SetActive(cool);
}

// Nothing is charged unless the event, its config and a round are all there. Too few coins opens
// the store and ends the tap; the purchase is not taken up again afterwards.
void EnergyBuyPanel::Buy() {
    EnergyActivity* event = Event();
    if (!event || !event->Config() || !event->HasRound())
        return;
    const int price = event->Config()->vitNeedCoin;
    if (GlobalData::Coins() < price) {
        UIManager::OpenUI("UIStorePanel");
        return;
    }
    GlobalData::ReduceCoin(price, Way());
    event->BuyVit();
    if (SceneObject* flight = PlayEffect("UIEffect/Vit_fly", mBuyButton))
        flight->DestroyAfter(2);
    if (SceneObject* heart = PlayEffect("UIEffect/Eff_UIStarCollect_Hongxin", mHeart))
        heart->DestroyAfter(4);
}

// The home icons.

void EventHomeIcon::Describe(Fields& fields) {
    fields.Part("redPoint", mRed);
}

void EventHomeIcon::OnCreate() {
    AddButtonEvent(&Object(), &EventHomeIcon::OnTap);
    AddMessageListener(ChangeNotice(), &EventHomeIcon::RedDotStep);
}

void EventHomeIcon::Init() {
    // UpdateState looks the event up by this id, so it is set first.
    ActivityId = EventId();
    UpdateState();
}

void EventHomeIcon::UpdateState() {
    const bool open = ActivityManager::IsOpen(ActivityId);
    Object().SetActive(open);
    if (open)
        RedDotStep();
}

void EventHomeIcon::RedDotStep() {
    // A change notice can arrive while the event is closed, so this checks again before it asks
    // WantsRedDot.
    mRed->SetActive(ActivityManager::IsOpen(ActivityId) && WantsRedDot());
}

} // namespace vexa
