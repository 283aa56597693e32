#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class LayoutGroup;
class UIShopShow;
struct Record_Shop;

/// Holds one row of the shop, made from the template that the Shop table names for it. The shop page and the store
/// pop-up fill their lists of these the same way.
class UIShopItem final : public UIViewSon {
public:
    /// Names the container after the row and, when the row asks for another template, makes its content anew.
    void SetData(const Record_Shop* data);
    void SetTagShow(bool show);
    void FlushCost();
    void SetShow(bool show) { Object().SetActive(show); }
    UIShopShow* Show() const { return m_ShowScript.Get(); }

    /// Adds containers under `table`, copied from `original`, until there is one for each row of the Shop table, and
    /// fills them in table order. Containers are never taken away. Without rows it changes nothing.
    static void Fill(SceneObject& table, SceneObject& original, std::vector<Ref<UIShopItem>>& items);
    /// Rows are shown in the rising order of their ids, which name their containers: 9 before 10.
    static void OrderById(LayoutGroup& table);
    /// The tags wait for a layout pass, which measures the rows without them.
    static void SetTagsShown(const std::vector<Ref<UIShopItem>>& items, bool show);

private:
    Ref<SceneObject> m_ShowObj;
    Ref<UIShopShow> m_ShowScript;
};

} // namespace vexa
