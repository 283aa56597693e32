#include "ui/home/UIButtonTable.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

constexpr float kSelectedTabScale = 1.3f;
constexpr float kSelectedTabLift = 10;
constexpr float kTabGrowSeconds = 0.25f;
constexpr Color kSelectedTabName{1, 1, 1, 1};
constexpr Color kIdleTabName{64 / 255.f, 120 / 255.f, 193 / 255.f, 1};

} // namespace

VEXA_COMPONENT(UIButtonTable);

void UIButtonTable::Describe(Fields& fields) {
    fields.Attribute("selected", m_Select).Attribute("unselected", m_UnSelect);
    fields.Part("icon", m_Button).Part("caption", m_ButtonName).Part("highlight", m_Efft);
}

void UIButtonTable::Check(Checker& checker) const {
    checker.Require("sprite", m_Select);
    checker.Require("sprite", m_UnSelect);
}

void UIButtonTable::OnCreate() {
    AddButtonEvent(&m_Button->Object(), [this] { m_ClickCallBack(m_Index); });
    m_Efft->SetActive(false);
}

void UIButtonTable::SetData(int index, Delegate<void(int)> callback) {
    m_Index = index;
    m_ClickCallBack = std::move(callback);
}

void UIButtonTable::SetSelect(bool selected) {
    m_ButtonName->SetTint(selected ? kSelectedTabName : kIdleTabName);
    m_Button->SetSpriteName(selected ? m_Select : m_UnSelect);
    m_Efft->SetActive(selected);

    SceneObject& button = m_Button->Object();
    button.SetLocalPosition({button.LocalPosition().x, selected ? kSelectedTabLift : 0});
    button.SetLocalScale(1);
    if (selected)
        Tween::Scale(button, kSelectedTabScale, kTabGrowSeconds).Ease(Ease::OutBack);
    else
        Tween::Stop(button, Tween::Kind::Scale);
}

float UIButtonTable::ButtonWidth() const {
    return m_Button->Width();
}

} // namespace vexa
