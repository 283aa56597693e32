/*
 * Draws a two-page help list from the Record_Des table, taking the rows whose Type equals the page
 * number, in table order. The lines form a pool that only grows: ShowPage refills them from the
 * first, copies the sample line when they run out and hides those left over. Since a line can
 * serve both pages, SetData has to set the visibility of each picture every time.
 */
#include "ui/home/help/UIDescriptionPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIDescriptionPanel);
VEXA_COMPONENT(UIDescriptionItem);

namespace {

constexpr int kBricksPage = 1;
constexpr int kBoostersPage = 2;

struct HelpPage {
    const char* title;
    const char* number;
};

// Any type other than the bricks page gets the title and number of the second page.
HelpPage PageOf(int type) {
    return type == kBricksPage ? HelpPage{"UI_Home_Text10", "1/2"} : HelpPage{"UI_Home_Text11", "2/2"};
}

} // namespace

void UIDescriptionItem::Describe(Fields& fields) {
    fields.Part("m_Icon1", m_Icon1).Part("m_Icon2", m_Icon2).Part("glyph", mGlyph).Part("m_info", m_info);
}

void UIDescriptionItem::SetData(const Record_Des& row) {
    const bool brick = row.Type == kBricksPage;
    SetActive(m_Icon1, brick);
    SetActive(m_Icon2, !brick);
    Sprite& icon = brick ? *m_Icon1 : *m_Icon2;
    icon.SetSpriteName(row.Icon);
    // Only bricks show a glyph; a booster's glyph name would be set on a hidden sprite.
    SetActive(mGlyph, brick && !row.Glyph.empty());
    if (!row.Glyph.empty())
        mGlyph->SetSpriteName(row.Glyph);
    m_info->SetText(CommonTools::FormatLan(row.Info));
}

void UIDescriptionPanel::Describe(Fields& fields) {
    fields.Part("m_CloseButton", m_CloseButton).Part("m_PageLeft", m_PageLeft).Part("m_PageRight", m_PageRight);
    fields.Part("m_ItemDemo", m_ItemDemo).Part("m_PagePromit", m_PagePromit).Part("m_PageNum", m_PageNum);
    fields.Part("m_Grid", m_Grid).Part("list", mList);
}

void UIDescriptionPanel::OnCreate() {
    AddButtonEvent(m_CloseButton, [this] { Close(); });
    AddButtonEvent(m_PageLeft, [this] { ShowPage(kBricksPage); });
    AddButtonEvent(m_PageRight, [this] { ShowPage(kBoostersPage); });
    m_ItemList.emplace_back(m_ItemDemo->Get<UIDescriptionItem>());
}

void UIDescriptionPanel::ShowPanel() {
    UIView::ShowPanel();
    ShowPage(kBricksPage);
}

void UIDescriptionPanel::ShowPage(int type) {
    const HelpPage page = PageOf(type);
    m_PagePromit->SetLanguageText(page.title);
    m_PageNum->SetText(page.number);
    m_PageLeft->SetActive(type != kBricksPage);
    m_PageRight->SetActive(type == kBricksPage);

    size_t shown = 0;
    for (const Record_Des* row : TableManager::Rows<Record_Des>()) {
        if (row->Type != type)
            continue;
        if (shown == m_ItemList.size())
            m_ItemList.emplace_back(Copy<UIDescriptionItem>(&m_Grid->Object(), m_ItemDemo.Get()));
        if (UIDescriptionItem* line = m_ItemList[shown]) {
            line->SetActive(true);
            line->SetData(*row);
        }
        ++shown;
    }
    for (size_t index = shown; index < m_ItemList.size(); ++index)
        SetActive(m_ItemList[index].Get(), false);
    // The grid is laid out after the spare lines are hidden, and the list returns to its start
    // because the former page may have been scrolled.
    m_Grid->Reposition();
    mList->SetRelativePosition(0);
}

} // namespace vexa
