/*
 * Fills the achievement rows, pays out a goal that has been reached and shows one achievement in
 * detail. The rows and the pop-up each build a new AchiStage from the saved claim whenever they
 * are filled or tapped, so the saved step decides what they show. A tap on a row ends in the
 * page's callback: after a claim the page fills its rows again, otherwise it opens the pop-up with
 * the record as parameter. Records are held as plain pointers that these classes do not own.
 */
#include "ui/shop/achievements/UIAchiPanel.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Text.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/shop/achievements/AchiStage.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"

namespace vexa {
namespace {

constexpr const char* kTextures = "UI/UITexture/";

std::string GoalText() {
    return CommonTools::FormatLan("UI_Achievement_Text3") + ": ";
}

} // namespace

// A row.

VEXA_COMPONENT(UIAchiItem);

void UIAchiItem::Describe(Fields& fields) {
    fields.Part("iconButton", m_IconBg).Part("icon", m_Icon).Part("bar", m_PressBar).Part("progress", m_Press);
    fields.Part("completed", m_Comp).Part("name", m_Flag).Part("claim", m_Button).Parts("stage", mSteps);
    fields.Part("glow", mBgEff).Attribute("unstartedNameAlpha", mUnstartedNameAlpha);
}

void UIAchiItem::OnCreate() {
    m_Comp->SetActive(false);
    AddButtonEvent(m_IconBg, &UIAchiItem::ClickAchiItem);
    AddButtonEvent(m_Button, &UIAchiItem::ClickAchiClaim);
    SetTag("DragPart");
}

// Leaves the row with the progress bar, with the claim button, or with neither when there is no
// goal to show. A null record changes nothing.
void UIAchiItem::SetData(const Record_Achi* achievement, AchiCallback handler) {
    if (!achievement)
        return;
    achi_Record = achievement;
    callBack = std::move(handler);
    m_Flag->SetText(CommonTools::FormatLan(achievement->Flag));
    if (!achievement->Icon.empty())
        m_Icon->SetTexture(kTextures + achievement->Icon);

    const AchiStage stage(*achievement);
    SetStepState(stage.stage);
    // Kept so that a later claim can check that it pays for the goal the row was showing.
    achiGoal_Record = stage.Goal();
    // A goal missing from the table ends here too, but without the completed mark.
    if (stage.AllClaimed() || !achiGoal_Record) {
        m_Comp->SetActive(stage.AllClaimed());
        m_PressBar->SetActive(false);
        m_Button->SetActive(false);
        for (ClipPlayer* clips : Object().GetAllInTree<ClipPlayer>(Search::All))
            clips->SetEnabled(false);
        return;
    }
    int current = 0;
    // The player's count comes back through `current`; the row makes its own comparison because it
    // needs the number for the bar as well.
    CommonTools::CheckAchiGoal(AchiType(achiGoal_Record->Goal), achiGoal_Record->GoalNum, current);
    m_Comp->SetActive(false);
    const bool reached = current >= achiGoal_Record->GoalNum;
    m_PressBar->SetActive(!reached);
    m_Button->SetActive(reached);
    if (reached)
        return;
    // DifNum is where this goal's share of the count begins. With GoalNum 50, DifNum 20 and a
    // count of 35, done is 15 and span 30: the bar is half full and the text reads 15/30.
    const int done = current - achiGoal_Record->DifNum;
    // At least 1, so that a goal equal to its DifNum cannot cause a division by zero.
    const int span = std::max(achiGoal_Record->GoalNum - achiGoal_Record->DifNum, 1);
    m_PressBar->SetValue(std::clamp(float(done) / float(span), 0.0f, 1.0f));
    m_Press->SetText(fmt::format("{}/{}", std::max(done, 0), span));
}

void UIAchiItem::SetStepState(int stage) {
    // The goals claimed are one fewer than the stage: at stage 3 the first two markers are on.
    for (std::size_t i = 0; i < mSteps.size(); ++i)
        mSteps[i]->SetActive(int(i) < stage - 1);
    m_Flag->SetAlpha(stage == 1 ? mUnstartedNameAlpha : 1.0f);
    mBgEff->SetActive(stage > 1);
    // Each stage adds 51 of 255, a fifth of full opacity: stage 2 gives 0.4, and from stage 5 the
    // glow is full.
    mBgEff->SetAlpha(float(std::min(51 * stage, 255)) / 255.0f);
}

void UIAchiItem::ClickAchiItem() {
    // While there is something to claim, a tap on the icon claims it too; the details open from
    // here only when the claim button is hidden.
    if (m_Button->IsActive())
        return ClickAchiClaim();
    if (achi_Record)
        callBack(*achi_Record, false);
}

void UIAchiItem::ClickAchiClaim() {
    // The tap is handled a moment late: the goal is tested again, so that a double tap claims once.
    if (!achi_Record)
        return;
    const AchiStage stage(*achi_Record);
    const Record_AchiGoal* goal = stage.Goal();
    int current = 0;
    // The goals are compared by address, so a claim goes through only for the very record on show,
    // and only while its count is still reached.
    if (!goal || goal != achiGoal_Record || !CommonTools::CheckAchiGoal(AchiType(goal->Goal), goal->GoalNum, current))
        return;
    CommonTools::DispenseAward(goal->Award);
    // This has to come before the callback, which fills the rows again from the saved step; the
    // other way round the claimed goal would still be offered.
    GlobalData::UpdateAchi(achi_Record->ID, text::ParseInt(goal->ID).value_or(0));
    UIManager::OpenUI<UINormalRewardPanel>(CommonTools::AnalysisAward(goal->Award));
    callBack(*achi_Record, true);
}

// The page.

VEXA_COMPONENT(UIAchiPanel);

void UIAchiPanel::Describe(Fields& fields) {
    fields.Part("rows", m_Grid).Part("achievement", m_AchiItemDemo);
}

void UIAchiPanel::OnCreate() {
    // The template's own row serves as the first one and as the model for the copies.
    m_AchiList = {m_AchiItemDemo};
    UpdateAchiPanel();
}

// Existing rows are filled again and copies are made only where one is lacking: six records need
// five copies at the first call and none at the next.
void UIAchiPanel::UpdateAchiPanel() {
    const auto& rows = TableManager::Rows<Record_Achi>();
    if (rows.empty())
        return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= m_AchiList.size()) {
            UIAchiItem* copy = Copy<UIAchiItem>(&m_Grid->Object(), &m_AchiItemDemo->Object());
            if (!copy)
                return;
            m_AchiList.emplace_back(copy);
        }
        m_AchiList[i]->SetData(rows[i], {this, &UIAchiPanel::ClickAchiItemCallBack});
    }
    // Done after the loop, so that new copies are placed along with the rest.
    m_Grid->Reposition();
}

void UIAchiPanel::ClickAchiItemCallBack(const Record_Achi& achievement, bool claimed) {
    // The row has already paid the award and opened the reward panel, so only the rows need
    // bringing up to date.
    if (claimed)
        return UpdateAchiPanel();
    // The parameter must be a `const Record_Achi*`, the type that the pop-up's ShowPanel asks for.
    UIManager::OpenUI<UIAchiDetailPanel>(&achievement);
    AnalyticsThinkingdata::Instance().TrackButtonClick(AchievementButton(text::ParseInt(achievement.ID).value_or(0)));
}

// The detail pop-up.

VEXA_COMPONENT(UIAchiDetailPanel);

void UIAchiDetailPanel::Describe(Fields& fields) {
    fields.Part("awards", m_Grid).Part("award", m_AwardItemDemo).Part("close", m_Button).Part("icon", m_Icon);
    fields.Part("title", m_Title).Part("name", m_Flag).Part("progress", m_Progress).Part("info", m_Info);
    fields.Part("completed", m_Com).Part("namePlate", mFlagBg);
}

void UIAchiDetailPanel::OnCreate() {
    AddButtonEvent(m_Button, [this] { Close(); });
    // The template's cell is the first award. The two lists run in step: index i holds the icon
    // and the count of the same cell.
    m_AwardList.emplace_back(m_AwardItemDemo->GetInTree<Sprite>(Search::All));
    m_NumList.emplace_back(m_AwardItemDemo->GetInTree<Label>(Search::All));
}

void UIAchiDetailPanel::ShowPanel() {
    UIView::ShowPanel();
    if (const auto* achievement = m_Param.As<const Record_Achi*>())
        record_Achi = *achievement;
    UpdatePanel();
}

// An id without a plate gives an empty string, which makes UpdatePanel hide the plate.
std::string UIAchiDetailPanel::FlagBgName(std::string_view achievementId) {
    static const std::map<std::string_view, const char*> kPlates{{"1", "chengjiu_bg4"}, {"2", "chengjiu_bg2"},
                                                                 {"3", "chengjiu_bg5"}, {"4", "chengjiu_bg4"},
                                                                 {"5", "chengjiu_bg3"}, {"6", "chengjiu_bg6"}};
    const auto found = kPlates.find(achievementId);
    return found == kPlates.end() ? "" : found->second;
}

void UIAchiDetailPanel::UpdatePanel() {
    if (!record_Achi)
        return;
    if (!record_Achi->Icon.empty())
        m_Icon->SetTexture(kTextures + record_Achi->Icon);
    const std::string name = CommonTools::FormatLan(record_Achi->Flag);
    m_Flag->SetText(name);
    m_Title->SetText(name);
    const std::string plate = FlagBgName(record_Achi->ID);
    mFlagBg->SetActive(!plate.empty());
    if (!plate.empty())
        mFlagBg->SetSpriteName(plate);
    m_Info->SetText(CommonTools::FormatLan(record_Achi->Info));

    const AchiStage stage(*record_Achi);
    m_Com->SetActive(stage.AllClaimed());
    m_Grid->SetActive(!stage.AllClaimed());
    if (stage.AllClaimed()) {
        // With no current goal left, the line shows the last goal's full GoalNum, without taking
        // off DifNum.
        if (const Record_AchiGoal* last = stage.LastGoal())
            m_Progress->SetText(GoalText() + std::to_string(last->GoalNum));
        return;
    }
    const Record_AchiGoal* goal = stage.Goal();
    if (!goal)
        return;
    // Only this goal's own share is asked for: GoalNum 50 and DifNum 20 show 30, the same total as
    // in the row.
    m_Progress->SetText(GoalText() + std::to_string(goal->GoalNum - goal->DifNum));
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(goal->Award);
    for (std::size_t i = 0; i < awards.size(); ++i) {
        if (i >= m_AwardList.size()) {
            SceneObject* cell = Copy(&m_Grid->Object(), m_AwardItemDemo.Get());
            if (!cell)
                return;
            m_AwardList.emplace_back(cell->GetInTree<Sprite>(Search::All));
            m_NumList.emplace_back(cell->GetInTree<Label>(Search::All));
        }
        m_AwardList[i]->SetSpriteName(CommonTools::PropIcon(awards[i].propId));
        const int count = awards[i].propNum;
        // A count of one digit gets a space in front: 5 becomes " 5", while 12 stays as it is.
        m_NumList[i]->SetText(count <= 9 ? " " + std::to_string(count) : std::to_string(count));
    }
    m_Grid->Reposition();
}

} // namespace vexa
