/*
 * Fills the lists of shop rows and draws one table row in each container. Fill copies containers
 * until the table is covered, then SetData loads the template that the row names and hands the row
 * to the UIShopShow found on it. SetTagShow and FlushCost pass through to that script and do
 * nothing while there is none.
 */
#include "ui/shop/store/UIShopItem.h"

#include "config/TableManager.h"
#include "platform/base/Text.h"
#include "platform/widgets/LayoutGroup.h"
#include "ui/shop/store/UIShopShow.h"

namespace vexa {

VEXA_COMPONENT(UIShopItem);

void UIShopItem::SetData(const Record_Shop* data) {
    if (!data) {
        if (m_ShowObj)
            m_ShowObj->Destroy();
        return;
    }
    Object().SetName(data->ID);
    // Takes the part after the last slash: "a/b/RowX" gives "RowX". Without a slash rfind gives
    // npos, and adding 1 wraps it to 0, so the whole path is kept.
    const std::string assetName = data->AssetPath.substr(data->AssetPath.rfind('/') + 1);
    if (!m_ShowObj || m_ShowObj->Name() != assetName) {
        if (m_ShowObj)
            m_ShowObj->Destroy();
        const std::shared_ptr<Template> asset = LoadAsset<Template>(data->AssetPath);
        m_ShowObj = asset ? Copy(&Object(), asset.get()) : nullptr;
        // The next SetData compares this name, so a row with the same template keeps its object.
        if (m_ShowObj)
            m_ShowObj->SetName(assetName);
    }
    m_ShowScript = m_ShowObj ? m_ShowObj->Get<UIShopShow>() : nullptr;
    if (!m_ShowScript) {
        Log::Error("The shop row {} names no row template: {}", data->ID, data->AssetPath);
        return;
    }
    m_ShowScript->SetData(data);
}

void UIShopItem::SetTagShow(bool show) {
    if (m_ShowScript)
        m_ShowScript->SetTagShow(show);
}

void UIShopItem::FlushCost() {
    if (m_ShowScript)
        m_ShowScript->ResetCost();
}

void UIShopItem::Fill(SceneObject& table, SceneObject& original, std::vector<Ref<UIShopItem>>& items) {
    const std::vector<const Record_Shop*>& rows = TableManager::Rows<Record_Shop>();
    while (items.size() < rows.size()) {
        UIShopItem* item = Copy<UIShopItem>(&table, &original);
        if (!item)
            return;
        items.emplace_back(item);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        items[i]->SetData(rows[i]);
}

void UIShopItem::OrderById(LayoutGroup& table) {
    // A name that does not parse sorts as 0, ahead of the positive ids.
    table.SetOrder([](const SceneObject& a, const SceneObject& b) {
        return text::ParseInt(a.Name()).value_or(0) < text::ParseInt(b.Name()).value_or(0);
    });
}

void UIShopItem::SetTagsShown(const std::vector<Ref<UIShopItem>>& items, bool show) {
    for (const Ref<UIShopItem>& item : items)
        if (item)
            item->SetTagShow(show);
}

} // namespace vexa
