/*
 * Draws a level's miniature and makes one of its cells blink between its own sprite and the
 * lightning one. ShowPanel picks the cell and prepares the effect, and OnUpdate runs the loop from
 * a single timer. The next button closes this screen and opens the second.
 */
#include "ui/battle/preview/UIPreWPropGuide1Panel.h"

#include "config/LevelData.h"
#include "framework/Debuger.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/preview/LevelMiniature.h"
#include "ui/battle/preview/UIPreWPropGuide2Panel.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIPreWPropGuide1Panel);

namespace {

/// The plain brick at line 6, column 2 of the guide's nine-column board.
constexpr size_t kShownCell = 56;
constexpr float kPlainSeconds = 2;
constexpr float kLoopSeconds = 3;

} // namespace

void UIPreWPropGuide1Panel::Describe(Fields& fields) {
    fields.Part("close", mClossBtn).Part("next", mNextBtn).Part("cells", m_Miniature).Part("glow", mEff_Light);
    fields.Part("window", mWindow).Attribute("shineAt", mShineAt).Attribute("shineScale", mShineScale);
}

void UIPreWPropGuide1Panel::OnCreate() {
    AddButtonEvent(mClossBtn, &UIPreWPropGuide1Panel::OnClickClossBtn);
    AddButtonEvent(mNextBtn, &UIPreWPropGuide1Panel::OnClickNextBtn);
    m_Miniature->SetWindowHeight(mWindow->ClipSize().y);
}

void UIPreWPropGuide1Panel::ShowPanel() {
    // Opened without a number, it keeps the level it had.
    m_CurrentLevel = m_Param.Or(m_CurrentLevel);
    UIView::ShowPanel();
    m_Miniature->Draw(LevelMiniature::ReadLevel(m_CurrentLevel).get());
    // The cell exists only after Draw. Index 56 is 6 * 9 + 2, with line and column counted from
    // zero. If it is missing, mCell stays null and OnUpdate does nothing.
    mCell = m_Miniature->Cell(kShownCell);
    if (!mCell) {
        Log::Error("The pre-level prop guide's level {} has no cell {}", m_CurrentLevel, kShownCell);
        return;
    }
    mSpriteName = mCell->SpriteName();
    // The effect is made once and reused when the panel is shown again.
    if (!mEff)
        mEff = PlayEffect("UIEffect/Eff_zhanqian_bian", &mCell->Object(), mShineAt);
    if (mEff) {
        mEff->SetLocalScale(Vec2(mShineScale));
        mEff->SetActive(false);
    }
}

void UIPreWPropGuide1Panel::OnUpdate() {
    if (!mCell)
        return;
    mtime += Time::Delta();
    if (mtime > kPlainSeconds) {
        mCell->SetSpriteName("Preview_Icon15");
        SetActive(mEff.Get(), true);
        SetActive(mEff_Light.Get(), true);
    }
    // Runs after the check above, so in the frame that passes 3 seconds the plain look wins. Each
    // round is about 2 seconds plain and 1 second lightning.
    if (mtime > kLoopSeconds) {
        mCell->SetSpriteName(mSpriteName);
        SetActive(mEff.Get(), false);
        SetActive(mEff_Light.Get(), false);
        mtime = 0;
    }
}

void UIPreWPropGuide1Panel::OnClickClossBtn() {
    Close();
}

void UIPreWPropGuide1Panel::OnClickNextBtn() {
    Close();
    UIManager::OpenUI<UIPreWPropGuide2Panel>();
}

} // namespace vexa
