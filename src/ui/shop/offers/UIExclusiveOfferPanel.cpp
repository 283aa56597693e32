/*
 * Shows the exclusive offer's contents and sells it, and keeps an icon with the time left on the
 * result screen. The activity owns the offer and its clock: the icon passes results to it, appears
 * and hides on its notices, and gives the screen a pointer to the offer. Both a purchase on the
 * screen and a late delivery go through OnDelivered, which works from the product alone.
 */
#include "ui/shop/offers/UIExclusiveOfferPanel.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "events/ActivityManager.h"
#include "events/offers/Activity_ExclusiveOffer.h"
#include "framework/TimeManager.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

// Null when there is no such activity, so callers check it each time and do not keep the pointer.
Activity_ExclusiveOffer* Offer() {
    return ActivityManager::GetActivity<Activity_ExclusiveOffer>();
}

} // namespace

VEXA_COMPONENT(UIExclusiveOfferPanel);

const DeviceTimer* UIExclusiveOfferPanel::Timer() const {
    return _exclusiveOffer;
}

bool UIExclusiveOfferPanel::IsRunning() const {
    return _exclusiveOffer && _exclusiveOffer->isShow;
}

const TimedOfferRow* UIExclusiveOfferPanel::Row() const {
    return _record;
}

bool UIExclusiveOfferPanel::TakeParam() {
    // A borrowed pointer into the activity, not a copy, so the screen sees the live time and the
    // offer has to outlive it.
    const auto* offer = m_Param.As<const ExclusiveOffer*>();
    if (!offer || !*offer)
        return false;
    _exclusiveOffer = *offer;
    _record = TableManager::GetRecord<Record_ExclusiveOffer>(_exclusiveOffer->id);
    return true;
}

void UIExclusiveOfferPanel::FillSlots(const std::vector<AwardItem>& awards) {
    // The grid's first child serves as the first slot and as the pattern for the others. The list
    // is kept between calls, so copies are made just for the slots still lacking.
    if (mSlots.empty() && _awardsGrid->Object().ChildCount() > 0)
        mSlots.emplace_back(&_awardsGrid->Object().Child(0));
    if (mSlots.empty())
        return;
    // Counted apart from the awards so that a skipped one leaves no gap: of three awards with the
    // board item second, the third goes into slot 1 and one copy is enough.
    std::size_t used = 0;
    for (const AwardItem& award : awards) {
        // The board item comes with the next level preview instead.
        if (award.propId == PropId::CrossBoom)
            continue;
        if (used >= mSlots.size())
            mSlots.emplace_back(Copy(&_awardsGrid->Object(), mSlots.front().Get()));
        SetSlot(*mSlots[used++], award);
    }
    // Comes last, so that the new copies are laid out too.
    _awardsGrid->Reposition();
}

Action UIExclusiveOfferPanel::Delivered() const {
    return [product = _record->ProductId] { OnDelivered(product); };
}

void UIExclusiveOfferPanel::OnDelivered(const std::string& productConfigId) {
    const auto& rows = TableManager::Rows<Record_ExclusiveOffer>();
    // The rows are pointers, and the search reads ProductId through them. A product with no row
    // here belongs to something else and is ignored.
    const auto row = std::ranges::find(rows, productConfigId, &Record_ExclusiveOffer::ProductId);
    if (row == rows.end())
        return;
    GlobalData::SendOfferAction(productConfigId, (*row)->ID);
    GlobalData::Instance().subject.Notify(DataEvt::BuyExclusiveOffer);
}

// The icon on the result screen.

VEXA_COMPONENT(UIExclusiveOfferIcon);

void UIExclusiveOfferIcon::Describe(Fields& fields) {
    fields.Part("time", _offerTimeLable).Part("offer", _exclusiveOfferObj).Part("icon", _offerIcon);
}

void UIExclusiveOfferIcon::OnCreate() {
    // Checked once, at creation. If the activity is closed then, the icon has no listeners and
    // stays hidden even if the activity opens later.
    if (Activity_ExclusiveOffer* offer = Offer(); offer && offer->IsOpen()) {
        AddButtonEvent(_offerIcon, &UIExclusiveOfferIcon::Click);
        AddMessageListener(DataEvt::ShowExclusiveOffer, &UIExclusiveOfferIcon::OnShow);
        AddMessageListener(DataEvt::CloseExclusiveOffer, &UIExclusiveOfferIcon::OnClose);
    }
    _exclusiveOfferObj->SetActive(false);
}

void UIExclusiveOfferIcon::RefreshExclusiveOffer(const ResultData& result) {
    if (Activity_ExclusiveOffer* offer = Offer(); offer && offer->IsOpen())
        offer->RefreshExclusiveOffer(result);
}

void UIExclusiveOfferIcon::OnShow(const EventValues<DataEvt::ShowExclusiveOffer>& values) {
    _exclusiveOfferObj->SetActive(true);
    // Fills the caption at once instead of leaving it until the first tick.
    CountDown();
    if (!std::exchange(mCounting, true))
        TimeManager::Instance().RegistCountDown({this, &UIExclusiveOfferIcon::CountDown});
    // The notice's first value says whether the screen should open by itself as well.
    if (values.Get<0>())
        Click();
}

void UIExclusiveOfferIcon::CountDown() {
    if (Activity_ExclusiveOffer* offer = Offer())
        _offerTimeLable->SetText(
            CommonTools::FormaRemaintTime(std::int64_t(offer->ExclusiveOffer().remainTime * 1000.0f)));
}

void UIExclusiveOfferIcon::OnClose() {
    _exclusiveOfferObj->SetActive(false);
    // A close notice may come with no countdown running; the flag makes that harmless.
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIExclusiveOfferIcon::CountDown});
}

void UIExclusiveOfferIcon::Click() {
    if (Activity_ExclusiveOffer* offer = Offer())
        UIManager::OpenUI<UIExclusiveOfferPanel>(&offer->ExclusiveOffer());
}

void UIExclusiveOfferIcon::OnDestroy() {
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIExclusiveOfferIcon::CountDown});
    UIViewSon::OnDestroy();
}

} // namespace vexa
