/*
 * Fills the task rows from DailyTaskManager, keeps the countdown current and swaps a row whose
 * task was reset; the home page's button to this screen is here too. OnUpdate compares the rows
 * with the manager's list at each update and lays them out again when they differ. Refresh leaves
 * the old row's task pointer alone, since that is what ShowsTodaysTasks compares.
 */
#include "ui/shop/tasks/UIDailyTask.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/DailyTaskManager.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIManager.h"
#include "ui/shop/tasks/DailyTaskItem.h"

namespace vexa {

VEXA_COMPONENT(UIDailyTask);

void UIDailyTask::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("time", mTime).Parts("task", mTaskArray).Parts("spare", mRefreshTaskArray).Part("close", mCloseBtn);
    fields.Attribute("parkedX", mParkedX);
}

void UIDailyTask::OnCreate() {
    AddButtonEvent(mCloseBtn, [this] { Close(); });
}

void UIDailyTask::OnStart() {
    ShowInfo();
    DailyTaskManager::Instance().EnterTaskUI();
    ShowCountDown();
}

void UIDailyTask::ShowInfo() {
    // The shorter list sets the end: a task without a row is not shown, and a row without a task
    // is left as it was.
    const TaskList& tasks = DailyTaskManager::Instance().GetAllTask();
    for (std::size_t i = 0; i < tasks.size() && i < mTaskArray.size(); ++i)
        mTaskArray[i]->ShowInfo(tasks[i], this);
}

void UIDailyTask::OnUpdate() {
    ShowCountDown();
    // At midnight the manager draws a new set; the rows follow it, back in their places.
    if (ShowsTodaysTasks())
        return;
    ShowInfo();
    // A swap may have left a row parked and its spare in the middle. Only x is reset; each row
    // keeps its own height.
    for (DailyTaskItem* row : mTaskArray)
        Tween::MoveLocal(row->Object(), {0, row->Object().LocalPosition().y}, 0);
    for (DailyTaskItem* row : mRefreshTaskArray)
        Tween::MoveLocal(row->Object(), {mParkedX, row->Object().LocalPosition().y}, 0);
}

bool UIDailyTask::ShowsTodaysTasks() const {
    const TaskList& tasks = DailyTaskManager::Instance().GetAllTask();
    // Compares addresses and not contents, so a task changed in place does not cause a new layout.
    for (std::size_t i = 0; i < tasks.size() && i < mTaskArray.size(); ++i)
        if (mTaskArray[i]->Task() != tasks[i].get())
            return false;
    return true;
}

void UIDailyTask::ShowCountDown() {
    mTime->SetText(CommonTools::FormaRemaintTime(SDKManager::GetAwardRemainTime()));
}

void UIDailyTask::Refresh(const std::shared_ptr<TaskItem>& task) {
    const auto* row = TableManager::GetRecord<Record_DailyTask>(task->ID);
    // Difficulty counts from 1 and rows from 0: difficulty 3 sends out row 2 and brings in spare
    // 2. A missing record gives -1, which the range check drops.
    const int index = row ? row->Difficulty - 1 : -1;
    if (index < 0 || index >= int(mTaskArray.size()) || index >= int(mRefreshTaskArray.size()))
        return;
    // Filled before it moves, so that it slides in with its new text.
    mRefreshTaskArray[std::size_t(index)]->ShowInfo(task, this);
    MoveRight(*mTaskArray[std::size_t(index)]);
    MoveCenter(*mRefreshTaskArray[std::size_t(index)]);
}

void UIDailyTask::MoveRight(DailyTaskItem& row) const {
    Tween::MoveLocal(row.Object(), {mParkedX, row.Object().LocalPosition().y}, kSlideSeconds).Ease(Ease::InOut);
}

void UIDailyTask::MoveCenter(DailyTaskItem& row) {
    Tween::MoveLocal(row.Object(), {0, row.Object().LocalPosition().y}, kSlideSeconds).Ease(Ease::InOut);
}

// The home page's button.

VEXA_COMPONENT(DailyTaskIcon);

void DailyTaskIcon::Describe(Fields& fields) {
    fields.Part("redPoint", mRedPoint);
}

void DailyTaskIcon::OnCreate() {
    AddButtonEvent(&Object(), &DailyTaskIcon::Click);
}

void DailyTaskIcon::OnUpdate() {
    // The count goes up at every update, so the later looks come at the 30th, the 60th and so on.
    // The modulo stands first to keep TakeTaskUpdate from being asked in between.
    if (mFrame++ == 0) {
        // The feature may have unlocked since the login; a later icon asks again.
        DailyTaskManager::Instance().CheckTaskOpen();
        ShowRedPoint();
    } else if (mFrame % kFramesPerLook == 0 && DailyTaskManager::Instance().TakeTaskUpdate()) {
        ShowRedPoint();
    }
}

void DailyTaskIcon::ShowRedPoint() {
    const DailyTaskManager& tasks = DailyTaskManager::Instance();
    mRedPoint->SetActive(tasks.TaskReady() && (tasks.HaveTaskAwardCanGet() || tasks.HasUnseenTasks()));
}

void DailyTaskIcon::Click() {
    if (DailyTaskManager::Instance().TaskReady())
        UIManager::OpenUI<UIDailyTask>();
}

} // namespace vexa
