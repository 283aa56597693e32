/*
 * Sells the subscriptions, hands out the subscriber's daily award and blinks two groups of lights.
 * Both screens fill their slots through ShowAward; the award screen keeps the list it returns and
 * dispenses exactly that. A paid purchase, or a restore that finds a running subscription, opens
 * the award screen and then hides the offer. mAsked and mPaid hold the purchase state of one
 * showing, and the wait screen's closing releases mAsked if nothing was paid.
 */
#include "ui/shop/offers/UISubScription.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKSettings.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/WaitPanels.h"
#include "ui/core/widgets/GamePages.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"
#include "ui/shop/store/UIShopShow.h"

namespace vexa {

// A slot is used while a table row exists for it and its index is below max_award_count. With five
// slots and two rows, slots 0 and 1 are filled and 2 to 4 are hidden. The icon and count lists
// share the slot's index, so they must cover each slot that is shown.
std::vector<AwardItem> UISubScriptionBase::ShowAward() {
    std::vector<AwardItem> shown;
    const auto& rows = TableManager::Rows<Record_SubScriptionDailyAward>();
    for (std::size_t i = 0; i < mAwardObj.size(); ++i) {
        const bool has = i < rows.size() && int(i) < max_award_count;
        mAwardObj[i]->SetActive(has);
        if (!has)
            continue;
        mAwardIcon[i]->SetSpriteName(rows[i]->Sprite_name);
        mAwardCount[i]->SetText("x " + std::to_string(rows[i]->Count));
        shown.push_back({rows[i]->Award_ID, rows[i]->Count});
    }
    return shown;
}

// The offer.

VEXA_COMPONENT(UISubScription);

void UISubScription::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("description", mScrollView)
        .Part("knob", mSlide)
        .Part("scrollBar", mScrollBar)
        .Part("restore", mRestoreBtn);
    fields.Part("privacy", mPrivacyPolicyBtn).Part("terms", mTearmsBtn).Part("service", mServiceBtn);
    fields.Part("describe", mDescribe).Part("weekPrice", mWeeklyPrice).Part("monthPrice", mMonthPrice);
    fields.Part("yearPrice", mYearPrice).Part("chinese", mChineseIcon).Part("english", mEnglishIcon);
    fields.Part("other", mOtherObj).Part("close", mCloseBtn).Part("week", mWeekBtn).Part("month", mMonthBtn);
    fields.Part("year", mYearBtn).Parts("award", mAwardObj).Parts("awardIcon", mAwardIcon);
    fields.Parts("awardCount", mAwardCount).Part("reader", mReader).Part("readerTitle", mReaderTitle);
    fields.Part("readerBody", mReaderBody).Part("readerClose", mReaderClose);
    fields.Part("track", mTrack).Attribute("fullHeight", mFullHeight);
}

void UISubScription::OnCreate() {
    // This handler is registered with the SDK manager directly, so Destory has to take it off
    // again.
    SDKManager::Instance().RegisterEvent(SDKEvent::RestoreCallBack, {this, &UISubScription::RestoreCallBack});
    AddButtonEvent(mWeekBtn, &UISubScription::WeekClick);
    AddButtonEvent(mMonthBtn, &UISubScription::MonthClick);
    AddButtonEvent(mYearBtn, &UISubScription::YearClick);
    AddButtonEvent(mCloseBtn, &UISubScription::CloseClick);
    AddButtonEvent(mPrivacyPolicyBtn, &UISubScription::PrivacyPolicyClick);
    AddButtonEvent(mTearmsBtn, &UISubScription::TearmsClick);
    AddButtonEvent(mServiceBtn, &UISubScription::ServiceClick);
    AddButtonEvent(mRestoreBtn, &UISubScription::RestoreClick);
    AddButtonEvent(mReaderClose, [this] { mReader->SetActive(false); });
    AddMessageListener(UIEvt::PanelClose, &UISubScription::OnPanelClose);
    mScrollView->DragStarted.Add({this, &UISubScription::ScrollStart});
    mScrollView->StoppedMoving.Add({this, &UISubScription::StopMove});
    // Read before any scrolling, because the scroll view's own object moves and its starting
    // height is the zero point for the knob.
    m_min_y = int(mScrollView->Object().LocalPosition().y);
    // The knob can move by the track's height less its own: a track of 400 and a knob of 40 leave
    // 360. Without a widget the travel stays 0 and the knob rests at the top.
    if (const Widget* knob = mSlide->Get<Widget>())
        mKnobTravel = mTrack->Height() - knob->Height();
}

void UISubScription::WeekClick() {
    BuySubScription(SubScriptionType::Week);
}

void UISubScription::MonthClick() {
    BuySubScription(SubScriptionType::Month);
}

void UISubScription::YearClick() {
    BuySubScription(SubScriptionType::Year);
}

void UISubScription::CloseClick() {
    Close();
}

void UISubScription::PrivacyPolicyClick() {
    OpenPage(SDKSettings::Get().privacyPolicyUrl);
}

void UISubScription::TearmsClick() {
    OpenPage(SDKSettings::Get().subscriptionTermsUrl);
}

void UISubScription::ServiceClick() {
    OpenPage(SDKSettings::Get().termsOfServiceUrl);
}

void UISubScription::RestoreClick() {
    SDKManager::Instance().RecoverNoConsumption();
}

void UISubScription::ScrollStart() {
    m_move = true;
}

void UISubScription::StopMove() {
    m_move = false;
}

void UISubScription::ShowPanel() {
    UIDockedView::ShowPanel();
    mReader->SetActive(false);
    mAsked = false;
    mPaid = false;
    // The text must be set before the travel is worked out, since the description's height depends
    // on it.
    ShowText();
    ShowAward();
    int travel = int(mDescribe->Size().y) - mFullHeight;
    // Keeps the divisor below from being zero.
    if (travel == m_min_y)
        travel = m_min_y + 1;
    // Knob movement per unit of scrolling. A description 1000 high with a full height of 400 gives
    // a travel of 600; with a start of 100 and a knob travel of 250 the rate is 250 / 500 = 0.5.
    scroll_rate = mKnobTravel / float(travel - m_min_y);
    // A description that fits its window has nothing to scroll.
    mScrollBar->SetActive(travel > m_min_y);
}

void UISubScription::ShowText() {
    const SDKManager& sdk = SDKManager::Instance();
    const std::string week = sdk.GetSubScriptionPrice(SubScriptionType::Week);
    const std::string month = sdk.GetSubScriptionPrice(SubScriptionType::Month);
    const std::string year = sdk.GetSubScriptionPrice(SubScriptionType::Year);
    mDescribe->SetText(CommonTools::FormatLan("UI_Subscription_Text11gp", week, month, year));
    // The weekly text marks its line breaks with "|".
    mWeeklyPrice->SetText(text::ReplaceAll(CommonTools::FormatLan("UI_Subscription_Text4", week), "|", "\n"));
    mMonthPrice->SetText(CommonTools::FormatLan("UI_Subscription_Text7", month));
    mYearPrice->SetText(CommonTools::FormatLan("UI_Subscription_Text10", year));
    const LanType language = GlobalData::CurrentLan();
    mChineseIcon->SetActive(language == LanType::Chinese);
    mEnglishIcon->SetActive(language == LanType::English);
    mOtherObj->SetActive(language != LanType::Chinese && language != LanType::English);
}

// Moves the knob while the description is moving. With a rate of 0.5 and a start of 100, a height
// of 300 puts the knob 100 below the top. The clamp holds it on the track when the content is
// pulled past either end, and the sign is turned because the knob goes down as the content goes
// up.
void UISubScription::OnAfterFrame() {
    if (!m_move)
        return;
    const float offset =
        std::clamp(scroll_rate * (mScrollView->Object().LocalPosition().y - float(m_min_y)), 0.0f, mKnobTravel);
    mSlide->SetLocalPosition({0, -offset});
}

void UISubScription::BuySubScription(SubScriptionType type) {
    const std::string configId = ConfigIdOf(type);
    const auto* product = TableManager::GetRecord<Record_Product>(configId);
    // The purchase turn is asked for last, so an unknown product or a repeated tap does not use
    // one up.
    if (!product || mAsked || !UIShopShow::TakePurchaseTurn())
        return;
    mAsked = true;
    // The store may answer after this screen has closed; only then does the answer find nothing to show.
    const Action paid = [screen = Ref<UISubScription>(this)] {
        if (!screen)
            return;
        // Set before anything else happens on the screen, so that a wait screen closing afterwards
        // leaves mAsked standing and no second purchase can start.
        screen->mPaid = true;
        screen->BuySuccessed();
    };
    SDKManager::Instance().BuyProduct(PayData(configId, CommonTools::AnalysisAward(product->Award), paid));
}

void UISubScription::BuySuccessed() {
    UIManager::OpenUI<UISubScriptionGetAward>();
    DelayCall(0.2, [] { UIManager::HideUI<UISubScription>(); });
}

// A restore may end without a running subscription, and then the offer simply stays open.
void UISubScription::RestoreCallBack() {
    if (SDKManager::Instance().SubscriptionInTime())
        BuySuccessed();
}

void UISubScription::OnPanelClose(const EventValues<UIEvt::PanelClose>& values) {
    // The wait screen goes when the store has answered: a refused or cancelled purchase may be asked for again.
    if (values.Get<0>() == UIManager::ViewId<UIBuyWaitPanel>() && !mPaid)
        mAsked = false;
}

void UISubScription::OpenPage(const std::string& url) {
    // The game's own page shows over this screen, and closing it comes back here.
    if (!url.empty())
        OpenAddress(url, *mReader, *mReaderTitle, *mReaderBody);
}

void UISubScription::Destory() {
    // Must name the same object and method as the registration in OnCreate.
    SDKManager::Instance().UnRegisterEvent(SDKEvent::RestoreCallBack, {this, &UISubScription::RestoreCallBack});
    UIDockedView::Destory();
}

// The subscriber's award.

VEXA_COMPONENT(UISubScriptionGetAward);

void UISubScriptionGetAward::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("close", mCloseBtn).Part("countDown", mCountDownBtn).Part("time", mCountDownText);
    fields.Part("take", mGetBtn).Parts("award", mAwardObj).Parts("awardIcon", mAwardIcon);
    fields.Parts("awardCount", mAwardCount).Part("manage", mManageBtn);
}

void UISubScriptionGetAward::OnCreate() {
    AddButtonEvent(mGetBtn, &UISubScriptionGetAward::GetClick);
    AddButtonEvent(mCloseBtn, &UISubScriptionGetAward::CloseClick);
    AddButtonEvent(mManageBtn, [] { SDKManager::Instance().ManageSubscriptions(); });
}

void UISubScriptionGetAward::ShowPanel() {
    UIDockedView::ShowPanel();
    FlushButtonState();
    award_list = ShowAward();
}

// Shows either the take button or the countdown, never both. OnUpdate is called directly so the
// time is already written when the countdown appears.
void UISubScriptionGetAward::FlushButtonState() {
    count_down = SDKManager::ReceiveDialySubscriptionAward();
    mGetBtn->SetActive(!count_down);
    mCountDownBtn->SetActive(count_down);
    OnUpdate();
}

void UISubScriptionGetAward::OnUpdate() {
    if (count_down)
        mCountDownText->SetText(CommonTools::FormaRemaintTime(SDKManager::GetAwardRemainTime()));
}

void UISubScriptionGetAward::CloseClick() {
    Close();
}

void UISubScriptionGetAward::GetClick() {
    // The tap is handled a moment late, so the award may have been taken by then.
    if (award_list.empty() || SDKManager::ReceiveDialySubscriptionAward() ||
        !SDKManager::Instance().SubscriptionInTime())
        return FlushButtonState();
    // The award day is stored before the buttons are refreshed and the listeners are told, so both
    // happen with the award already recorded as taken.
    CommonTools::DispenseAward(award_list);
    UIManager::OpenUI<UINormalRewardPanel>(award_list);
    GlobalData::SetSubscriptionGetAwardDay(CommonTools::GetAllDay());
    FlushButtonState();
    SDKManager::Instance().Notify(SDKEvent::GetSubscriptionAward);
}

// The blinking lights.

VEXA_COMPONENT(SubscriptionLight);

void SubscriptionLight::Describe(Fields& fields) {
    fields.Attribute("maxFrame", max_frame).Parts("lightA", mArray1).Parts("lightB", mArray2);
}

// The frame counter advances only once OnStart has set a state. With max_frame at 30 the groups
// swap on every thirtieth update, and at the default of 1 on each one. The state starts at One, so
// the first swap lights the second group.
void SubscriptionLight::OnUpdate() {
    if (light_state == LightState::None || ++frame < max_frame)
        return;
    frame = 0;
    light_state = light_state == LightState::One ? LightState::Two : LightState::One;
    const bool firstLit = light_state == LightState::One;
    for (const Ref<Sprite>& light : mArray1)
        light->SetSpriteName(firstLit ? "Subscription_light" : "Subscription_light_off");
    for (const Ref<Sprite>& light : mArray2)
        light->SetSpriteName(firstLit ? "Subscription_light_off" : "Subscription_light");
}

} // namespace vexa
