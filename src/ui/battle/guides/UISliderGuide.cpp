#include "ui/battle/guides/UISliderGuide.h"

#include "data/GlobalData.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/Slider.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UISliderGuide);

namespace {

/// A full sweep from one end to the other takes 200 frames.
constexpr float kSweepStep = 0.005f;

} // namespace

void UISliderGuide::Describe(Fields& fields) {
    fields.Part("firstStep", m_FirstStep).Part("secondStep", m_SecondStep).Part("backdrop", m_Bg);
    fields.Part("hand", m_Hand).Part("rockerButton", m_RocketBtn);
    fields.Part("bottomDim", m_BottomBg).Part("leftDim", m_LeftBg).Part("rightDim", m_RightBg);
}

void UISliderGuide::OnCreate() {
    AddButtonEvent(m_RocketBtn, &UISliderGuide::OnRocketBtn);
}

void UISliderGuide::OnStart() {
    if (SceneObject* root = UIManager::UIRoot())
        if (SceneObject* battle = root->Find("UIBattlePanel")) {
            m_Slider = battle->Find("Bottom/RockerUI/Slide/Thumb");
            SceneObject* slide = battle->Find("Bottom/RockerUI/Slide");
            TempSlider = slide ? slide->Get<Slider>() : nullptr;
        }

    if (currentLevel != kLevel || GlobalData::GameMode() != GameMode::Normal) {
        SetActive(false);
        Object().Destroy();
        return;
    }
    if (GlobalData::GetLevelStar(kLevel) > 0) {
        SetActive(false);
        return;
    }
    SetActive(true);
    mSweeping = true;
    for (SceneObject* area : {m_BottomBg.Get(), m_LeftBg.Get(), m_RightBg.Get()})
        AddButtonEvent(area, &UISliderGuide::ClickOtherArea);
    PointerListener::Of(*m_Bg).Pressed.Add({this, &UISliderGuide::PressAnyWhere});
    if (m_Slider)
        PointerListener::Of(*m_Slider).Pressed.Add({this, &UISliderGuide::PressSlider});
    // A press on the track moves the thumb there and is as much the player's own drag as a press on the thumb; were
    // the guide to go on, it would sweep the slider after the shot has put it away, its hand wandering over the props.
    if (TempSlider)
        PointerListener::Of(TempSlider->Object()).Pressed.Add({this, &UISliderGuide::PressSlider});
}

void UISliderGuide::OnUpdate() {
    if (!mSweeping || !TempSlider || !m_Slider)
        return;
    TempSlider->SetValue(TempSlider->Value() + (StopSlider ? -kSweepStep : kSweepStep));
    if (TempSlider->Value() == 1)
        StopSlider = true;
    else if (TempSlider->Value() == 0)
        StopSlider = false;
    m_Hand->SetWorldPosition(m_Slider->WorldPosition());
}

void UISliderGuide::OnRocketBtn() {
    if (!std::exchange(flag, false))
        return;
    SetActive(m_FirstStep, false);
    SetActive(m_SecondStep, true);
    UIManager::Notify(UIEvt::HideSliderGuide);
}

void UISliderGuide::PressAnyWhere(SceneObject&, bool down) {
    if (down)
        End(true);
}

void UISliderGuide::ClickOtherArea() {
    End(true);
}

void UISliderGuide::PressSlider(SceneObject&, bool down) {
    if (down && mSweeping && Object().IsActiveInTree())
        End(false);
}

void UISliderGuide::End(bool announce) {
    mSweeping = false;
    SetActive(false);
    if (announce)
        UIManager::Notify(UIEvt::SliderGuide);
}

} // namespace vexa
