/*
 * Slides a side panel in and out and starts the endless mode from its button. Open and Close do
 * nothing but set the direction in tween_state and switch the parts that change at once; the
 * movement is made by Slide, which OnAfterFrame runs each frame until an end is reached and the
 * state falls back to None. A press during a slide is therefore ignored, not queued. OnUpdate
 * separately keeps the holder at the screen's right edge.
 */
#include "ui/home/modes/UIClassics.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "ui/home/UIMainPanel.h"
#include "ui/home/modes/ModeStart.h"

namespace vexa {

VEXA_COMPONENT(UIClassics);

void UIClassics::Describe(Fields& fields) {
    fields.Part("RightEdge", m_right).Part("Panel", mOpenUI).Part("Back", m_back).Part("OpenButton", mOpenButton);
    fields.Part("Start", mChangeButton).Part("best", m_best_score).Part("Panel", mAnim).OptionalPart("Tab", mCloseUI);
    fields.Attribute("openX", open_end_x).Attribute("closedX", close_end_x).Attribute("speed", tween_speed);
}

void UIClassics::OnStart() {
    AddButtonEvent(m_back, &UIClassics::Close);
    AddButtonEvent(mOpenButton, &UIClassics::Open);
    AddButtonEvent(mChangeButton, [] { ModeStart::Classic(); });
}

void UIClassics::Open() {
    if (tween_state != ClassicsTweenState::None)
        return;
    tween_state = ClassicsTweenState::Open;
    m_back->SetActive(true);
    mOpenUI->SetActive(true);
    m_best_score->SetText(ModeStart::ClassicBest());
}

void UIClassics::Close() {
    if (tween_state != ClassicsTweenState::None)
        return;
    tween_state = ClassicsTweenState::Close;
    m_back->SetActive(false);
    SetActive(mCloseUI, true);
}

void UIClassics::OnUpdate() {
    // It keeps to the right edge of the main screen, however wide that is.
    if (const int width = UIMainPanel::ScreenSize().x; width != screenWidth) {
        screenWidth = width;
        // Half the width is the edge because x is counted from the middle: a width of 1080 puts
        // the holder at 540.
        const int halfWidth = screenWidth / 2;
        m_right->SetLocalPosition({float(halfWidth), m_right->LocalPosition().y});
    }
}

void UIClassics::OnAfterFrame() {
    if (tween_state != ClassicsTweenState::None)
        Slide();
}

// One frame's step, scaled by the frame time so that the speed is in units per second: with the
// default values, 1100 to 0 at 3600 takes about 0.31 seconds.
void UIClassics::Slide() {
    float x = mOpenUI->LocalPosition().x;
    if (tween_state == ClassicsTweenState::Open) {
        x -= Time::Delta() * tween_speed;
        if (x <= float(open_end_x)) {
            // Clamped, since a long frame can step past the end.
            x = float(open_end_x);
            tween_state = ClassicsTweenState::None;
            SetActive(mCloseUI, false);
            mAnim->Queue("Anm_JDMS_Daiji");
        }
    } else {
        x += Time::Delta() * tween_speed;
        if (x >= float(close_end_x)) {
            x = float(close_end_x);
            tween_state = ClassicsTweenState::None;
            // Switched off at the end of the slide, so that the panel stays visible while it
            // leaves.
            mOpenUI->SetActive(false);
        }
    }
    mOpenUI->SetLocalPosition({x, mOpenUI->LocalPosition().y});
}

} // namespace vexa
