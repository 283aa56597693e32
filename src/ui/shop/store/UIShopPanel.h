#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class ScrollView;
class Sprite;
class LayoutGroup;
class UIShopItem;

/// The shop page of the main screen. It shows the first rows, and all of them once "more" has been tapped; from then
/// on the page scrolls. Prices are drawn again whenever the store sends its list.
class UIShopPanel final : public UIViewSon {
public:
    /// Rows shown before "more" is tapped.
    static constexpr std::size_t kFirstRows = 4;

    void Describe(Fields& fields) override;
    void Refresh() override;

    void UpdatePanel();
    void Reposition();
    void FlushCost();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ClickMoreButton();
    void ShowOtherRows(bool show);

    Ref<SceneObject> m_MoreButton;
    Ref<Sprite> m_ButtonDric;
    Ref<SceneObject> m_ShopItem;
    Ref<LayoutGroup> m_Table;
    std::vector<Ref<UIShopItem>> m_ItemList;
    Ref<ScrollView> mScroll;
    bool showOther = false;
};

} // namespace vexa
