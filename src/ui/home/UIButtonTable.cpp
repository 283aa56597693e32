/*
 * Draws one tab and reports taps on it. The owner supplies an index and a callback through
 * SetData; a tap only calls back, and the look changes when the owner answers with SetSelect.
 */
#include "ui/home/UIButtonTable.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

constexpr float kTabGrowSeconds = 0.25f;

} // namespace

VEXA_COMPONENT(UIButtonTable);

void UIButtonTable::Describe(Fields& fields) {
    fields.Attribute("selected", m_Select).Attribute("unselected", m_UnSelect);
    fields.Attribute("captionColor", mCaptionColor).Attribute("selectedCaptionColor", mSelectedCaptionColor);
    fields.Attribute("selectedScale", mSelectedScale).Attribute("selectedLift", mSelectedLift);
    fields.Part("icon", m_Button).Part("caption", m_ButtonName).Part("highlight", m_Efft);
}

void UIButtonTable::Check(Checker& checker) const {
    checker.Require("sprite", m_Select);
    checker.Require("sprite", m_UnSelect);
}

void UIButtonTable::OnCreate() {
    // Index and callback are read at the moment of the tap, so SetData may follow this line but
    // must precede the first tap.
    AddButtonEvent(&m_Button->Object(), [this] { m_ClickCallBack(m_Index); });
    m_Efft->SetActive(false);
}

void UIButtonTable::SetData(int index, Delegate<void(int)> callback) {
    m_Index = index;
    m_ClickCallBack = std::move(callback);
}

void UIButtonTable::SetSelect(bool selected) {
    m_ButtonName->SetTint(selected ? mSelectedCaptionColor : mCaptionColor);
    m_Button->SetSpriteName(selected ? m_Select : m_UnSelect);
    m_Efft->SetActive(selected);

    SceneObject& button = m_Button->Object();
    button.SetLocalPosition({button.LocalPosition().x, selected ? mSelectedLift : 0});
    // Growth starts from 1 each time. A tab that loses the selection drops back at once, and its
    // tween is stopped because it would otherwise go on enlarging the tab.
    button.SetLocalScale(1);
    if (selected)
        Tween::Scale(button, mSelectedScale, kTabGrowSeconds).Ease(Ease::OutBack);
    else
        Tween::Stop(button, Tween::Kind::Scale);
}

float UIButtonTable::ButtonWidth() const {
    return m_Button->Width();
}

} // namespace vexa
