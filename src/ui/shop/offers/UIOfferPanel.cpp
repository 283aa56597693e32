/*
 * Fills a timed offer's screen, keeps its time label current and carries out the purchase. Derived
 * screens supply the row, the timer, the slot layout and the delivery bookkeeping, which ShowPanel
 * and ClickBuy call at fixed points. A purchase runs from ClickBuy through the store to a callback
 * that does the bookkeeping first and touches the screen only if it still exists. mCounting
 * records whether the countdown is registered, so registering and unregistering stay paired.
 */
#include "ui/shop/offers/UIOfferPanel.h"

#include <fmt/format.h>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "events/DeviceTimer.h"
#include "framework/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/pay/PayData.h"
#include "ui/shop/store/UIShopShow.h"

namespace vexa {

void UIOfferPanel::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("slash", m_price_slash)
        .Part("oldPrice", m_oldLable)
        .Part("buy", _buyButton)
        .Part("close", _closeButton);
    fields.Part("bought", _buyFinishEffect).Part("slots", _awardsGrid).Part("price", _priceLable);
    fields.Part("time", _timeLable).Part("discount", _disCountLable);
}

void UIOfferPanel::OnCreate() {
    AddButtonEvent(_buyButton, &UIOfferPanel::ClickBuy);
    AddButtonEvent(_closeButton, [this] { Close(); });
    AddMessageListener(SDKEvent::GetProductInfos, [this] {
        if (Row())
            FillPrice();
    });
}

void UIOfferPanel::ShowPanel() {
    UIDockedView::ShowPanel();
    _buyFinishEffect->SetActive(false);
    // The argument is read first, because the row and the timer belong to the showing it names. If
    // any of the three is missing, nothing below is filled and no countdown starts.
    if (!TakeParam() || !Row() || !Timer())
        return;
    const auto* product = TableManager::GetRecord<Record_Product>(Row()->ProductId);
    FillSlots(CommonTools::AnalysisAward(product ? product->Award : ""));
    _disCountLable->SetText(Row()->DisCount);
    FillPrice();
    CountDown();
    // The exchange registers the countdown once, even if the panel is shown again while it is
    // counting.
    if (IsRunning() && !std::exchange(mCounting, true))
        TimeManager::Instance().RegistCountDown({this, &UIOfferPanel::CountDown});
}

void UIOfferPanel::SetSlot(SceneObject& slot, const AwardItem& award) const {
    slot.SetActive(true);
    if (auto* count = slot.Find("PriceLabel") ? slot.Find("PriceLabel")->Get<Label>() : nullptr)
        count->SetText(std::to_string(award.propNum));
    Sprite* icon = slot.Find("Icon") ? slot.Find("Icon")->Get<Sprite>() : nullptr;
    const auto* prop = TableManager::GetRecord<Record_Prop>(award.propId);
    if (!icon || !prop)
        return;
    icon->SetSpriteName(prop->Icon);
    icon->Object().SetLocalScale(prop->Type == int(PropType::Coin) ? 0.8f : 1.0f);
}

// The store's price wins; without one the table's number is shown until the GetProductInfos
// listener calls this again. The struck-out price is derived from the price shown, so the two
// change together.
void UIOfferPanel::FillPrice() {
    const std::string storePrice = SDKManager::Instance().GetPriceFromConfigID(Row()->ProductId);
    const std::string price = storePrice.empty() ? fmt::format("{}", Row()->Price) : storePrice;
    _priceLable->SetText(price);
    const auto* product = TableManager::GetRecord<Record_Product>(Row()->ProductId);
    m_oldLable->SetText(SDKHelper::GetShowPrice(price, product ? product->Show_Multiple : 1));
    m_price_slash->SetActive(true);
}

void UIOfferPanel::CountDown() {
    const DeviceTimer* timer = Timer();
    if (!timer)
        return;
    // Widening comes before the multiplication, so 3,000,000 seconds becomes 3,000,000,000 without
    // overflowing 32 bits.
    _timeLable->SetText(CommonTools::FormaRemaintTime(std::int64_t(timer->remainTime) * 1000));
    // Once the offer stops running, the countdown removes itself after writing the last time.
    if (!IsRunning() && std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIOfferPanel::CountDown});
}

void UIOfferPanel::ClickBuy() {
    const TimedOfferRow* row = Row();
    // Once per showing: a second tap, or one in the bought look, buys nothing.
    if (!row || mBought || !UIShopShow::TakePurchaseTurn())
        return;
    const auto* product = TableManager::GetRecord<Record_Product>(row->ProductId);
    // Fetched now and captured by value, so the bookkeeping still runs when the store answers
    // after the screen has gone.
    const Action delivered = Delivered();
    const Action paid = [screen = Ref<UIOfferPanel>(this), delivered] {
        delivered();
        SoundManager::Instance().Play("p2yx01");
        if (screen)
            screen->BuySuccessed();
    };
    SDKManager::Instance().BuyProduct(
        PayData(row->ProductId, CommonTools::AnalysisAward(product ? product->Award : ""), paid));
}

void UIOfferPanel::BuySuccessed() {
    mBought = true;
    _buyButton->SetActive(false);
    _timeLable->SetActive(false);
    if (SceneObject* frame = _timeLable->Object().Parent())
        frame->SetActive(false);
    _buyFinishEffect->SetActive(true);
}

void UIOfferPanel::Destory() {
    // Unregistered before the base teardown, so the time manager keeps no callback into a
    // destroyed screen.
    if (std::exchange(mCounting, false))
        TimeManager::Instance().UnRegistCountDown({this, &UIOfferPanel::CountDown});
    UIDockedView::Destory();
}

} // namespace vexa
