/*
 * Draws one task handed over by the task screen and passes the player's taps on to
 * DailyTaskManager. ShowInfo stores the task and the screen, then Draw sets the widgets from the
 * task's state and its Record_DailyTask row. A claim redraws this row in place, while a reset goes
 * through the screen's Refresh, which shows the task on a spare row.
 */
#include "ui/shop/tasks/DailyTaskItem.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/DailyTaskManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"
#include "ui/shop/tasks/UIDailyTask.h"

namespace vexa {

VEXA_COMPONENT(DailyTaskItem);

void DailyTaskItem::Describe(Fields& fields) {
    fields.Part("describe", mDescribe).Part("bar", mBar).Part("progress", mProgress).Part("unfinished", mUnfinished);
    fields.Part("claim", mClaim).Part("claimed", mClaimed).Part("reset", mReset).Part("awardIcon", mAwardIcon);
    fields.Part("awardNum", mAwardNum).Part("logo", mLogo);
}

void DailyTaskItem::OnCreate() {
    AddButtonEvent(mClaim, &DailyTaskItem::ClickClaim);
    AddButtonEvent(mReset, &DailyTaskItem::ClickReset);
}

void DailyTaskItem::ShowInfo(std::shared_ptr<TaskItem> task, UIDailyTask* screen) {
    mTask = std::move(task);
    mScreen = screen;
    Draw();
}

void DailyTaskItem::Draw() {
    // Without a task or a table record the row keeps whatever it showed before.
    const auto* row = mTask ? TableManager::GetRecord<Record_DailyTask>(mTask->ID) : nullptr;
    if (!row)
        return;
    // The goal is part of the text, so that two tasks of one kind read apart.
    mDescribe->SetText(CommonTools::FormatLan(row->Description, row->Condition_Value));
    // At least 1, so that a goal of 0 cannot divide by zero. With a goal of 5 and a value of 3 the
    // bar gets 0.6.
    const int goal = std::max(row->Condition_Value, 1);
    // Progress runs on past the goal, and the bar with it.
    mBar->SetValue(float(mTask->value) / float(goal));
    mProgress->SetText(fmt::format("{}/{}", mTask->value, row->Condition_Value));
    const bool complete = DailyTaskManager::IsComplete(*mTask);
    mUnfinished->SetActive(!complete);
    mClaim->SetActive(complete && !mTask->get_reward);
    mClaimed->SetActive(mTask->get_reward);
    mReset->SetActive(!complete && mTask->reset_count < DailyTaskManager::kMaxResets);
    mAwardIcon->SetSpriteName(CommonTools::PropRewardIcon(row->Award_ID));
    mAwardNum->SetText("x" + std::to_string(row->Count));
    mLogo->SetSpriteName(row->Icon);
}

void DailyTaskItem::ClickClaim() {
    // The tap is handled a moment late; the manager pays a task only once.
    if (!mTask)
        return;
    const std::vector<AwardItem> awards = DailyTaskManager::Instance().ClaimAward(*mTask);
    // Drawn before the empty check, so the buttons follow the task's state even when nothing was
    // paid.
    Draw();
    if (awards.empty())
        return;
    UIManager::OpenUI<UINormalRewardPanel>(awards);
    SoundManager::Instance().Play("yxw06");
}

void DailyTaskItem::ClickReset() {
    if (!mTask || DailyTaskManager::IsComplete(*mTask) || mTask->reset_count >= DailyTaskManager::kMaxResets)
        return;
    DailyTaskManager::Instance().ResetTask(*mTask);
    // Refresh draws the task on the spare row and not on this one, so the button has to be hidden
    // here while the row slides out.
    mReset->SetActive(false);
    if (mScreen)
        mScreen->Refresh(mTask);
}

} // namespace vexa
