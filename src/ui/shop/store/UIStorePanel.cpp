#include "ui/shop/store/UIStorePanel.h"

#include "game/GameManager.h"
#include "platform/widgets/LayoutGroup.h"
#include "ui/core/UIManager.h"
#include "ui/shop/store/UIShopItem.h"

namespace vexa {

VEXA_COMPONENT(UIStorePanel);

void UIStorePanel::Describe(Fields& fields) {
    fields.Part("close", m_CloseButton).Part("row", m_ShopItem).Part("base", mBase).Part("list", mScroll);
    fields.Part("rows", m_Table);
}

void UIStorePanel::OnCreate() {
    AddButtonEvent(m_CloseButton, &UIStorePanel::ClickClose);
    UIShopItem::OrderById(*m_Table);
}

void UIStorePanel::ShowPanel() {
    UIView::ShowPanel();
    UpdatePanel();
    // On a short screen the close button may come down over the list.
    const float overlap = m_CloseButton->LocalPosition().y - mBase->LocalPosition().y;
    if (overlap > 0 && !mScrollPlaced) {
        mScroll->SetLocalPosition(mScroll->LocalPosition() + Vec2(0, overlap));
        mScrollPlaced = true;
    }
    // Once for each showing, so that the game below is let go as often as it was held.
    if (!std::exchange(mPausing, true))
        GameManager::Instance().SujectMsg(SceneEvt::PauseGame);
}

void UIStorePanel::OnDisable() {
    if (std::exchange(mPausing, false))
        GameManager::Instance().SujectMsg(SceneEvt::RestorGame);
}

void UIStorePanel::UpdatePanel() {
    UIShopItem::Fill(m_Table->Object(), *m_ShopItem, m_ItemList);
    Reposition();
}

void UIStorePanel::Reposition() {
    UIShopItem::SetTagsShown(m_ItemList, false);
    bReposition = true;
}

void UIStorePanel::OnAfterFrame() {
    if (!bReposition)
        return;
    m_Table->Reposition();
    UIShopItem::SetTagsShown(m_ItemList, true);
    bReposition = false;
}

void UIStorePanel::ClickClose() {
    UIManager::HideUI<UIStorePanel>();
}

} // namespace vexa
