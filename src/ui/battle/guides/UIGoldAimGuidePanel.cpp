/*
 * Opens with a level number, looks up that level's target angle and pair of line effects, and
 * spawns both lines under the panel, the gold one hidden. It asks the running game for aim angles,
 * and the answers come back as AimAngle messages that end in TakeAngle. TakeAngle compares each
 * angle with the last one, so the gold flash plays on entering the window and not on each message.
 * GuideEnd closes the panel.
 */
#include "ui/battle/guides/UIGoldAimGuidePanel.h"

#include <cmath>

#include "data/FunctionSwitch.h"
#include "framework/Debuger.h"
#include "game/GameManager.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIGoldAimGuidePanel);

namespace {

struct GuidedLevel {
    int level;
    float angle;
    const char* guideLine;
    const char* goldLine;
};

constexpr GuidedLevel kGuidedLevels[] = {
    {5, 53, "UIEffect/Eff_xinshou_yindao_buang_zuobiao_5", "UIEffect/Eff_xinshou_yindao_baoguang_5"},
    {19, 129, "UIEffect/Eff_xinshou_yindao_buang_zuobiao_19", "UIEffect/Eff_xinshou_yindao_baoguang_19"},
    {27, 92, "UIEffect/Eff_xinshou_yindao_buang_zuobiao", "UIEffect/Eff_xinshou_yindao_baoguang"},
};

const GuidedLevel* Guided(int level) {
    for (const GuidedLevel& guided : kGuidedLevels)
        if (guided.level == level)
            return &guided;
    return nullptr;
}

} // namespace

std::optional<float> UIGoldAimGuidePanel::TargetAngle(int level) {
    const GuidedLevel* guided = Guided(level);
    return guided ? std::optional(guided->angle) : std::nullopt;
}

void UIGoldAimGuidePanel::Describe(Fields& fields) {
    fields.Part("point", m_Eff_dian).Part("flash", m_Eff_baoguang_dian);
}

void UIGoldAimGuidePanel::OnCreate() {
    AddMessageListener(UIEvt::GuideEnd, [this] { Close(); });
    AddMessageListener(UIEvt::AimAngle, &UIGoldAimGuidePanel::OnGetAngle);
    // Each aim state of a turn asks afresh: the one that a prop or a bonus brings starts without knowing.
    AddMessageListener(UIEvt::ShowProp, &UIGoldAimGuidePanel::AskForAngles);
}

void UIGoldAimGuidePanel::ShowPanel() {
    UIView::ShowPanel();
    const int* level = m_Param.As<int>();
    const GuidedLevel* guided = level ? Guided(*level) : nullptr;
    // A level without a row leaves the panel empty, and a second ShowPanel finds the dotted line
    // already there and spawns nothing twice.
    if (!guided || m_zuobiao_dian)
        return;
    angle = guided->angle;
    m_zuobiao_dian = Spawn(guided->guideLine, &Object(), {});
    m_zuobiao_guang = Spawn(guided->goldLine, &Object(), {});
    if (!m_zuobiao_dian || !m_zuobiao_guang) {
        Log::Error("The golden-aim guide of level {} lacks its lines", *level);
        return;
    }
    // The points are gathered before the first copy is made, so the walk over the tree is over
    // when new objects appear.
    std::vector<SceneObject*> points;
    if (m_zuobiao_dian->ChildCount() > 0)
        m_zuobiao_dian->Child(0).ForEachInTree([&points](SceneObject& point) {
            if (point.Name() == "GameObject")
                points.push_back(&point);
        });
    for (SceneObject* point : points) {
        Copy(point, m_Eff_dian.Get());
        SceneObject* flash = Copy(point, m_Eff_baoguang_dian.Get());
        SetActive(flash, false);
        mZuoBiaoEff.push_back(flash);
    }
    m_zuobiao_guang->SetActive(false);
}

void UIGoldAimGuidePanel::OnStart() {
    if (FunctionSwitch::GoldLineSwitch)
        AskForAngles();
}

void UIGoldAimGuidePanel::AskForAngles() {
    GameManager::Instance().SujectMsg(SceneEvt::GetAimAngle);
}

void UIGoldAimGuidePanel::OnGetAngle(const EventValues<UIEvt::AimAngle>& values) {
    TakeAngle(values.Get<0>());
}

// With the target at 53, angles 56, 54.5, 53 give distances 3, 1.5, 0: only 54.5 answers true. The
// aim must get more than two degrees away before the highlight can start again. A distance of
// exactly 2 counts as inside. As mLast begins at 100, a first angle that is already inside the
// window counts as entering.
bool UIGoldAimGuidePanel::TakeAngle(float degrees) {
    const float d = std::abs(degrees - angle);
    const bool entered = d <= kWindow && mLast > kWindow;
    mLast = d;
    if (!entered)
        return false;
    if (m_zuobiao_guang)
        UI_Extensions::Restart(*m_zuobiao_guang);
    for (SceneObject* flash : mZuoBiaoEff)
        if (flash)
            UI_Extensions::Restart(*flash);
    return true;
}

} // namespace vexa
