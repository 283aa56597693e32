#pragma once

#include "ui/core/UIView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class LayoutGroup;
class ScrollView;
class Sprite;
struct Record_Des;

/// One line of the help screen: a picture and what it does.
class UIDescriptionItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Des& row);

private:
    Ref<Sprite> m_Icon1;
    Ref<Sprite> m_Icon2;
    Ref<Sprite> mGlyph;
    Ref<Label> m_info;
};

/// The help screen: the bricks on its first page and the boosters on its second, each with a picture and a line that
/// says what it does. It always opens on the first page.
class UIDescriptionPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

    void ShowPage(int type);
    /// The lines made so far, shown or not.
    size_t LineCount() const { return m_ItemList.size(); }

private:
    void OnCreate() override;

    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_PageLeft;
    Ref<SceneObject> m_PageRight;
    Ref<SceneObject> m_ItemDemo;
    Ref<Label> m_PagePromit;
    Ref<Label> m_PageNum;
    Ref<LayoutGroup> m_Grid;
    Ref<ScrollView> mList;
    std::vector<Ref<UIDescriptionItem>> m_ItemList;
};

} // namespace vexa
