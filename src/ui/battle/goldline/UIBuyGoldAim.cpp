/*
 * Sells the golden aim line from a single shop row. The row supplies the price shown and the goods
 * handed to the SDK, and BuySuccessed, passed along as the callback, switches the line on, hides
 * the panel and records the purchase.
 */
#include "ui/battle/goldline/UIBuyGoldAim.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "platform/widgets/Label.h"
#include "sdk/SDKManager.h"
#include "sdk/pay/PayData.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIBuyGoldAim);

namespace {

const Record_Shop* GoldenAimRow() {
    return TableManager::GetRecord<Record_Shop>(ProductId::GoldenAim);
}

} // namespace

void UIBuyGoldAim::Describe(Fields& fields) {
    fields.Part("buy", m_BuyBtn).Part("cancel", m_CancelBtn).Part("price", m_Cost);
}

void UIBuyGoldAim::OnCreate() {
    AddButtonEvent(m_BuyBtn, &UIBuyGoldAim::ClickBuyBtn);
    AddButtonEvent(m_CancelBtn, &UIBuyGoldAim::ClickCancelBtn);
}

void UIBuyGoldAim::OnStart() {
    const Record_Shop* row = GoldenAimRow();
    if (!row)
        return;
    const std::string price = SDKManager::Instance().GetPriceFromProductID(*row);
    // The store's own price text wins; without one the table's cost is printed, where {:g} drops
    // trailing zeros, so 5.0 reads "5" and 4.99 stays "4.99".
    m_Cost->SetText(price.empty() ? fmt::format("{:g}", row->Cost) : price);
}

void UIBuyGoldAim::ClickCancelBtn() {
    UIManager::HideUI<UIBuyGoldAim>(false);
}

void UIBuyGoldAim::ClickBuyBtn() {
    // Without a shop row the button does nothing.
    if (const Record_Shop* row = GoldenAimRow())
        SDKManager::Instance().BuyProduct(
            PayData(*row, CommonTools::AnalysisAward(row->Award), {this, &UIBuyGoldAim::BuySuccessed}));
}

void UIBuyGoldAim::BuySuccessed() {
    GlobalData::SetUseGoldLine(true);
    UIManager::HideUI<UIBuyGoldAim>(false);
    GlobalData::AddBuyData(ProductId::GoldenAim, 1);
}

} // namespace vexa
