#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class LayoutGroup;
class UIShopItem;

/// The shop as a pop-up, opened wherever the player lacks coins. It holds the same rows as the shop page, read anew at
/// each showing, and tells a running game that it is paused while it is up.
class UIStorePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

    void UpdatePanel();
    void Reposition();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void ClickClose();

    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_ShopItem;
    Ref<SceneObject> mBase;
    Ref<SceneObject> mScroll;
    Ref<LayoutGroup> m_Table;
    std::vector<Ref<UIShopItem>> m_ItemList;
    bool bReposition = false;
    /// The scroll area has been moved clear of the close button.
    bool mScrollPlaced = false;
    bool mPausing = false; // the game below is held
};

} // namespace vexa
