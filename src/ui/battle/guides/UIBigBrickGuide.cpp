/*
 * Shows a picture on one campaign level, provided that level has no stars yet, and hides it when
 * the backdrop is pressed.
 */
#include "ui/battle/guides/UIBigBrickGuide.h"

#include "data/GlobalData.h"
#include "platform/widgets/PointerListener.h"

namespace vexa {

VEXA_COMPONENT(UIBigBrickGuide);

void UIBigBrickGuide::Describe(Fields& fields) {
    fields.Part("backdrop", m_Bg);
}

void UIBigBrickGuide::OnCreate() {
    PointerListener::Of(*m_Bg).Pressed.Add({this, &UIBigBrickGuide::ClickBg});
}

void UIBigBrickGuide::OnStart() {
    // On other levels or modes the guide destroys itself, which lets the container close.
    if (currentLevel != kLevel || GlobalData::GameMode() != GameMode::Normal) {
        SetActive(false);
        Object().Destroy();
        return;
    }
    SetActive(GlobalData::GetLevelStar(kLevel) == 0);
}

void UIBigBrickGuide::ClickBg(SceneObject&, bool down) {
    // Reacts to the press and ignores the release.
    if (down)
        SetActive(false);
}

} // namespace vexa
