/*
 * Plays a looping demonstration of the golden aim line while the panel is open. OnCreate switches
 * the line on and starts the clock, and ShowPanel picks the heading and starts the timed opening.
 * From then on OnUpdate casts the path afresh in each frame, from the start point towards the
 * touch point, and draws it with a pool of reused segments. The button leads either to an animated
 * close or to a plain one, depending on whether a level was passed in.
 */
#include "ui/battle/goldline/UIUseGoldLinePanel.h"

#include "board/AimLine.h"
#include "data/GlobalData.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIUseGoldLinePanel);

namespace {

// Radius of the circle swept along the path, and so also the distance kept between a bounce point
// and the wall.
constexpr float kRadius = 0.016f;
constexpr float kReach = 1000;
// Two bounces make at most three segments.
constexpr int kReflections = 2;
constexpr int kTitledLevel = 11;
constexpr double kLinesDelay = 0.5;
// Counted from the moment the lines appear, so the button comes 0.5 + 1.5 = 2.0 after the opening
// starts.
constexpr double kButtonDelay = 1.5;
constexpr double kCloseSteps[] = {0.5, 0.3, 0.7};

} // namespace

void UIUseGoldLinePanel::Describe(Fields& fields) {
    fields.Part("trial", m_preview).Part("use", m_use_button).Part("introduction", m_Introduction);
    fields.Part("close", m_Colse).Part("get", m_GetButton).Part("lines", m_Lines).Part("start", mStartPoint);
    fields.Part("touch", mTouchPoint).Part("cannon", mCannon).Part("heading", m_Title).Part("show", mShow);
    fields.Part("goldButton", mButton).Part("goldButtonDone", mButton2).Part("panel", m_anim);
}

void UIUseGoldLinePanel::OnCreate() {
    AddButtonEvent(m_Colse, [this] { Close(); });
    AddButtonEvent(m_GetButton, &UIUseGoldLinePanel::GetGoldLine);
    // Set before the notice goes out, so that listeners reading the flag see the new value.
    GlobalData::SetUseGoldLine(true);
    GlobalData::Instance().subject.Notify(DataEvt::PropChange);
    curTime = Time::Game();
}

void UIUseGoldLinePanel::ShowPanel() {
    // The flag starts out true, so only opening without a level changes it; OnStart chooses the
    // visible parts by it.
    if (const int* level = m_Param.As<int>())
        m_CurrentLevel = *level;
    else
        preview = false;
    UIView::ShowPanel();
    m_Title->SetLanguageText(m_CurrentLevel == kTitledLevel ? "UI_Guidance3_Text2" : "UI_Tryball_Text9");
    mShow->SetActive(false);
    m_Lines->SetActive(false);
    ShowOpenAnim();
}

void UIUseGoldLinePanel::OnStart() {
    m_preview->SetActive(preview);
    m_use_button->SetActive(preview);
    m_Introduction->SetActive(!preview);
}

void UIUseGoldLinePanel::ShowOpenAnim() {
    mShow->SetActive(true);
    m_anim->Play("Anm_showpanel");
    DelayCall(kLinesDelay, [this] {
        m_Lines->SetActive(true);
        DelayCall(kButtonDelay, [this] { m_GetButton->SetActive(true); });
    });
}

void UIUseGoldLinePanel::OnUpdate() {
    DrawLine(curTime);
    // With a start at 10, frames before 12 draw the line. The first frame past 12 has already
    // hidden it in DrawLine, and moving the start here makes the next frame draw again.
    if (Time::Game() > curTime + kCycleSeconds)
        curTime = Time::Game();
    // Repeated in each frame, because drawing may have added objects under m_Lines.
    ChangeLayer(*m_Lines, Layer("UI"));
}

void UIUseGoldLinePanel::ChangeLayer(SceneObject& trans, Layer targetLayer) {
    trans.ForEachInTree([targetLayer](SceneObject& object) { object.SetLayer(targetLayer); });
}

// Adds segments on demand and keeps them for later frames. The lines are held by pointer, so a
// returned reference survives growth of the vector.
AimLine& UIUseGoldLinePanel::Segment(size_t index) {
    while (mLines.size() <= index)
        mLines.push_back(std::make_unique<AimLine>());
    return *mLines[index];
}

void UIUseGoldLinePanel::DrawLine(double cycleStart) {
    const Vec2 start = mStartPoint->WorldPosition();
    const Vec2 touch = mTouchPoint->WorldPosition();
    const int drawn = Time::Game() < cycleStart + kCycleSeconds ? DrawGoldLine(start, touch) : 0;
    // Hides what an earlier, longer path left over: with 2 drawn and 3 in the pool, index 2 goes
    // dark.
    for (size_t i = drawn; i < mLines.size(); ++i)
        mLines[i]->ShowLine(false);
    SetCannonAngle(AimLine::GetAngle(start, touch));
}

// Returns how many segments were drawn, counted from index 0, which DrawLine needs to hide the
// rest. The two points must differ, as a zero vector has no direction.
int UIUseGoldLinePanel::DrawGoldLine(Vec2 start, Vec2 end) {
    const LayerMask walls{"Border", "fakehand", "Recycle"};
    Vec2 dir = glm::normalize(end - start);
    auto hit = Physics::Get().CircleCast(start, kRadius, dir, kReach, walls);
    if (!hit)
        return 0;
    // The circle's centre at contact, one radius off the wall; the next cast starts from here
    // rather than from the wall itself.
    Vec2 p = hit->point + hit->normal * kRadius;
    Segment(0).DrawGoldLine(start, p, m_Lines, false);
    for (int k = 0; k < kReflections; ++k) {
        dir = glm::reflect(dir, hit->normal);
        hit = Physics::Get().CircleCast(p, kRadius, dir, kReach, walls);
        if (!hit)
            return k + 1;
        const Vec2 q = hit->point + hit->normal * kRadius;
        Segment(k + 1).DrawGoldLine(p, q, m_Lines, k == kReflections - 1);
        // The path ends at this layer instead of bouncing: when the first bounce (k = 0) reaches
        // it, segments 0 and 1 are drawn and the answer is 2.
        if (hit->object && hit->object->GetLayer() == Layer("Recycle"))
            return k + 2;
        p = q;
    }
    return kReflections + 1;
}

void UIUseGoldLinePanel::SetCannonAngle(float angle) {
    if (!mCannon)
        return;
    // An angle of zero or less hides the cannon and leaves its last rotation alone.
    mCannon->SetActive(angle > 0);
    if (angle > 0)
        mCannon->SetLocalAngle(angle);
}

void UIUseGoldLinePanel::GetGoldLine() {
    if (preview)
        ClosePanel();
    else
        Close();
}

// The button goes first, so it cannot be pressed again during the animation. The delays add up:
// the gold button plays at 0.5, its finished look shows at 0.8 and the panel closes at 1.5.
void UIUseGoldLinePanel::ClosePanel() {
    m_GetButton->SetActive(false);
    m_Lines->SetActive(false);
    m_anim->Play("Ani_showpanel_off");
    DelayCall(kCloseSteps[0], [this] {
        mButton->Play("Anm_Anm_GoldButton");
        DelayCall(kCloseSteps[1], [this] {
            mButton2->SetActive(true);
            DelayCall(kCloseSteps[2], [this] { Close(); });
        });
    });
}

} // namespace vexa
