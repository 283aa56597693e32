/*
 * Holds the level-start guides together: it switches them on, hands the level number to those that
 * need it, and then polls them in each frame until none is alive and it can close. Whether a guide
 * applies is left to the guide itself.
 */
#include "ui/battle/guides/UIBeginerGuidePanel.h"

#include <algorithm>

#include "ui/battle/guides/UIBeginGuidePanel.h"
#include "ui/battle/guides/UIBigBrickGuide.h"
#include "ui/battle/guides/UISliderGuide.h"

namespace vexa {

VEXA_COMPONENT(UIBeginerGuidePanel);

void UIBeginerGuidePanel::Describe(Fields& fields) {
    fields.Part("missile", m_Boom).Part("line", m_SubOne).Part("extraBalls", m_AddBall).Part("shield", m_Shield);
    fields.Part("rollback", m_RollBack).Part("locked", m_Unknown).Part("bigBrick", m_BigBrick);
    fields.Part("slider", m_Slider);
}

std::vector<Ref<SceneObject>> UIBeginerGuidePanel::Topics() const {
    return {m_Boom, m_SubOne, m_AddBall, m_Shield, m_RollBack, m_Unknown, m_BigBrick, m_Slider};
}

void UIBeginerGuidePanel::OnCreate() {
    // Switched on whatever state the layout left them in, so that each can start and make its own
    // decision.
    for (const Ref<SceneObject>& topic : Topics())
        SetActive(topic.Get(), true);
}

void UIBeginerGuidePanel::ShowPanel() {
    // The numbers are handed over before the base class shows the panel, because the guides
    // compare them with their own level when they start. The locked-prop topic is not given one.
    if (const int* level = m_Param.As<int>()) {
        m_currentLevel = *level;
        // A missing topic, or one without the component, is skipped.
        for (const Ref<SceneObject>& topic : {m_Boom, m_SubOne, m_AddBall, m_Shield, m_RollBack})
            if (auto* tutorial = topic ? topic->Get<UIBeginGuidePanel>() : nullptr)
                tutorial->currentLevel = *level;
        if (auto* guide = m_Slider ? m_Slider->Get<UISliderGuide>() : nullptr)
            guide->currentLevel = *level;
        if (auto* guide = m_BigBrick ? m_BigBrick->Get<UIBigBrickGuide>() : nullptr)
            guide->currentLevel = *level;
    }
    UIView::ShowPanel();
}

void UIBeginerGuidePanel::OnUpdate() {
    const std::vector<Ref<SceneObject>> topics = Topics();
    // Asks whether each object is alive rather than whether the Ref is null, as a topic may have
    // destroyed itself since the last frame.
    if (std::ranges::none_of(topics, [](const Ref<SceneObject>& topic) { return topic.GetIfAlive() != nullptr; }))
        Close();
}

} // namespace vexa
