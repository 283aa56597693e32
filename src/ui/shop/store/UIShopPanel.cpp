/*
 * Fills the shop page with containers for the rows of the table, hides those past the first few
 * and reveals them on the "more" tap. Creation sets the sort order before UpdatePanel lays the
 * rows out, and lays them out again after hiding some. Price news from the store goes to
 * FlushCost, which redraws the rows in place without a new layout.
 */
#include "ui/shop/store/UIShopPanel.h"

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKManager.h"
#include "ui/shop/store/UIShopItem.h"

namespace vexa {

VEXA_COMPONENT(UIShopPanel);

void UIShopPanel::Describe(Fields& fields) {
    fields.Part("more", m_MoreButton).Part("arrow", m_ButtonDric).Part("row", m_ShopItem).Part("rows", m_Table);
    fields.Part("list", mScroll);
}

void UIShopPanel::OnCreate() {
    mScroll->SetEnabled(false);
    AddButtonEvent(m_MoreButton, &UIShopPanel::ClickMoreButton);
    UIShopItem::OrderById(*m_Table);
    // The main screen swipes between its pages only from objects so tagged.
    SetTag("DragPart");
    UpdatePanel();
    if (m_ItemList.size() > kFirstRows) {
        showOther = false;
        ShowOtherRows(false);
        Reposition();
    }
    SDKManager::Instance().RegisterEvent(SDKEvent::GetProductInfos, {this, &UIShopPanel::FlushCost});
}

void UIShopPanel::OnDestroy() {
    // Names the same object and method as OnCreate did, so that no price event reaches the page
    // once it is gone.
    SDKManager::Instance().UnRegisterEvent(SDKEvent::GetProductInfos, {this, &UIShopPanel::FlushCost});
    UIViewSon::OnDestroy();
}

void UIShopPanel::Refresh() {
    FlushCost();
}

void UIShopPanel::UpdatePanel() {
    UIShopItem::Fill(m_Table->Object(), *m_ShopItem, m_ItemList);
    Reposition();
}

void UIShopPanel::Reposition() {
    UIShopItem::SetTagsShown(m_ItemList, false);
    m_Table->Reposition();
    UIShopItem::SetTagsShown(m_ItemList, true);
}

void UIShopPanel::FlushCost() {
    for (const Ref<UIShopItem>& item : m_ItemList)
        item->FlushCost();
}

void UIShopPanel::ClickMoreButton() {
    mScroll->SetEnabled(true);
    if (m_ItemList.size() > kFirstRows) {
        ShowOtherRows(!showOther);
        Reposition();
    }
    // showOther still holds the state from before the tap. On the first tap it is false, so the
    // rows above were shown, the arrow is flipped vertically, and only then does the flag turn
    // true.
    m_ButtonDric->SetFlip(showOther ? Flip::None : Flip::Vertical);
    showOther = !showOther;
    m_MoreButton->SetActive(false);
}

void UIShopPanel::ShowOtherRows(bool show) {
    for (std::size_t i = kFirstRows; i < m_ItemList.size(); ++i)
        m_ItemList[i]->SetShow(show);
}

} // namespace vexa
