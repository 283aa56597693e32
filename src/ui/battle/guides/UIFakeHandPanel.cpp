#include "ui/battle/guides/UIFakeHandPanel.h"

#include "game/GameManager.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/widgets/PointerListener.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIFakeHandPanel);

Ref<SceneObject> UIFakeHandPanel::m_hand;

Vec2 UIFakeHandPanel::OnFakeHandPos() {
    const Camera* camera = UIManager::UICamera();
    if (!m_hand || !m_hand->IsActiveInTree() || !camera)
        return {};
    return camera->WorldToScreen(m_hand->WorldPosition());
}

void UIFakeHandPanel::Describe(Fields& fields) {
    fields.Part("closeButton", m_CloseButton).Part("hand", m_FakeHand).Part("dim", m_Bg);
    fields.Part("topDim", m_TopBg).Part("bottomDim", m_BottomBg);
}

void UIFakeHandPanel::OnCreate() {
    AddButtonEvent(m_CloseButton, &UIFakeHandPanel::ClickCloseButton);
    PointerListener::Of(*m_CloseButton).Pressed.Add({this, &UIFakeHandPanel::ClickBg});
    m_hand = Scene::Find("FakeHandPos");
    // The press that takes the hand away is also the player's first aim: off the interface layers, the aim state
    // does not take it for a tap on a screen, so that very drag shoots.
    if (m_CloseButton)
        m_CloseButton->SetLayer(Layer("Default"));
}

void UIFakeHandPanel::OnUpdate() {
    if (mLeading)
        GameManager::Instance().SujectMsg(SceneEvt::FakeHandPos);
}

void UIFakeHandPanel::ClickBg(SceneObject&, bool down) {
    if (!down)
        return;
    for (SceneObject* part : {m_FakeHand.Get(), m_Bg.Get(), m_BottomBg.Get(), m_TopBg.Get()})
        SetActive(part, false);
    mLeading = false;
}

void UIFakeHandPanel::ClickCloseButton() {
    SetActive(m_FakeHand, false);
    SetActive(m_Bg, false);
}

} // namespace vexa
