/*
 * Draws the daily tasks from the table, counts play towards them and pays their awards. Init sorts
 * the table's rows into mPools for drawing and mTypes for counting. The task list stays empty
 * until login and the feature's unlocking let SetTask adopt the stored tasks or draw new ones.
 * From then on battle results, mode entries and elapsed time end in DoTaskAddValue or
 * DoTaskSetMaxValue, which save only when a task changed.
 */
#include "data/DailyTaskManager.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "data/ActionRecords.h"
#include "data/FuncManager.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa {
namespace {

/// Later midnights of the same run leave the tasks alone until the next start.
constexpr int kMaxDayChanges = 2;
constexpr float kSecondsPerMinute = 60;
constexpr int kAllStars = 3;

// A kind without an entry here cannot be drawn: Init drops the rows that name it.
constexpr std::pair<std::string_view, DailyTaskType> kTypeNames[] = {
    {"Online_Time", DailyTaskType::Online_Time},
    {"Break_The_Bricks", DailyTaskType::Break_The_Bricks},
    {"Get_Stars", DailyTaskType::Get_Stars},
    {"Enter_Endless_Mode", DailyTaskType::Enter_Endless_Mode},
    {"Enter_Merge_Mode", DailyTaskType::Enter_Merge_Mode},
    {"Three_Stars_Pass_Level", DailyTaskType::Three_Stars_Pass_Level},
    {"Use_Props", DailyTaskType::Use_Props},
    {"Pass_Level", DailyTaskType::Pass_Level},
    {"Merge_Max_Number", DailyTaskType::Merge_Max_Number},
    {"First_Pass_Level", DailyTaskType::First_Pass_Level},
};

std::optional<DailyTaskType> ParseType(std::string_view key) {
    for (const auto& [name, type] : kTypeNames)
        if (name == key)
            return type;
    return std::nullopt;
}

// Null when a stored task's row is no longer in the table.
const Record_DailyTask* RowOf(const TaskItem& task) {
    return TableManager::GetRecord<Record_DailyTask>(task.ID);
}

bool CanClaim(const TaskItem& task) {
    return !task.get_reward && DailyTaskManager::IsComplete(task);
}

} // namespace

bool DailyTaskManager::Init() {
    for (const Record_DailyTask* row : TableManager::Rows<Record_DailyTask>()) {
        const std::optional<DailyTaskType> type = ParseType(row->Condition_Key);
        if (!type) {
            Log::Error("Daily task {} counts \"{}\", which is no kind of task", row->ID, row->Condition_Key);
            continue;
        }
        // Skipped rows enter neither map, so a stored task with such an ID matches no type and
        // gains no progress.
        mTypes[row->ID] = *type;
        mPools[static_cast<TaskDifficulty>(row->Difficulty)].push_back(row->ID);
    }
    return true;
}

void DailyTaskManager::LateUpdate() {
    if (!mReady)
        return;
    // Only a day that moves forward draws new tasks: a clock moved back hands out no day's tasks again.
    if (CommonTools::GetAllDay() > mDay && mDayChanges < kMaxDayChanges) {
        // CreateNewTask moves mDay up to today, so this branch runs once for each day change and
        // not on every frame.
        ++mDayChanges;
        CreateNewTask(mTasks);
    }
    if (!mCountsTime)
        return;
    mUncountedSeconds += Time::Delta();
    if (mUncountedSeconds >= kSecondsPerMinute) {
        // Subtracting keeps the remainder: 60.4 seconds count one minute and leave 0.4. A single
        // frame of 130 seconds counts one minute now and the other on the next frame.
        mUncountedSeconds -= kSecondsPerMinute;
        DoTaskAddValue(DailyTaskType::Online_Time, 1);
    }
}

void DailyTaskManager::EnterGame() {
    mEnteredGame = true;
    CheckTaskOpen();
}

// Both the login and the unlocking can come last, so either may lead here. Once mReady is set,
// further calls do nothing.
void DailyTaskManager::CheckTaskOpen() {
    if (!mReady && mEnteredGame && FuncManager::Instance().CheckOpen(FuncKey::DailyTaskLimit))
        SetTask();
}

void DailyTaskManager::SetTask() {
    // A copy of the list, since CreateNewTask replaces the record's list and the old one is still
    // needed below.
    const TaskList stored = GlobalData::TaskRecord();
    mDay = CommonTools::GetAllDay();
    // The first task's day stands for all, as they are drawn together and a reset keeps the day. A
    // stored day ahead of the clock is kept too: with tasks of day 20 and a clock at 18, mDay
    // becomes 20 and LateUpdate draws again only at 21.
    if (!stored.empty() && stored.front()->day >= mDay) {
        mDay = stored.front()->day;
        mTasks = stored;
        JudgeOnTime();
    } else {
        CreateNewTask(stored);
    }
    mReady = true;
    // Reached with both true only when the record held no tasks and the draw gave some; a draw
    // that gave none leaves the list empty, so the next start tries again.
    if (stored.empty() && !mTasks.empty())
        GlobalData::ReceiveProps();
}

void DailyTaskManager::CreateNewTask(const TaskList& finished) {
    // Must come before the clear below: LateUpdate passes mTasks itself as the finished list.
    AnalyticsThinkingdata::Instance().TrackDailyQuest(finished);
    mDay = CommonTools::GetAllDay();
    mTasks.clear();
    // This order gives GetAllTask its easiest-first list. A difficulty with nothing to draw is
    // left out, so the day can have fewer than three tasks.
    for (const TaskDifficulty difficulty : {TaskDifficulty::Simple, TaskDifficulty::Common, TaskDifficulty::Difficult})
        if (const std::optional<std::string> id = RandomTaskID(difficulty))
            mTasks.push_back(std::make_shared<TaskItem>(TaskItem{.ID = *id, .day = mDay}));
    mUnseen = true;
    SaveTaskData();
    JudgeOnTime();
}

std::optional<std::string> DailyTaskManager::RandomTaskID(TaskDifficulty difficulty,
                                                          const std::string& excluded) const {
    const auto pool = mPools.find(difficulty);
    // Works on a copy, so the excluded task leaves this draw but stays in the pool for later days.
    std::vector<std::string> ids = pool == mPools.end() ? std::vector<std::string>() : pool->second;
    std::erase(ids, excluded);
    if (ids.empty()) {
        Log::Error("No daily task of difficulty {} is left to draw", static_cast<int>(difficulty));
        return std::nullopt;
    }
    return ids[Random::Range(0, static_cast<int>(ids.size()))];
}

void DailyTaskManager::SaveTaskData() {
    mUpdated = true;
    GlobalData::SetTaskRecord(mTasks);
}

void DailyTaskManager::JudgeOnTime() {
    for (const auto& task : mTasks)
        mCountsTime |= IsOfType(*task, DailyTaskType::Online_Time);
}

bool DailyTaskManager::IsOfType(const TaskItem& task, DailyTaskType type) const {
    const auto found = mTypes.find(task.ID);
    return found != mTypes.end() && found->second == type;
}

// A task whose row is gone never counts as complete, so it cannot be claimed either.
bool DailyTaskManager::IsComplete(const TaskItem& task) {
    const Record_DailyTask* row = RowOf(task);
    return row && task.value >= row->Condition_Value;
}

bool DailyTaskManager::HaveTaskAwardCanGet() const {
    return std::ranges::any_of(mTasks, [](const auto& task) { return CanClaim(*task); });
}

// Compares addresses, not IDs: a screen may still hold yesterday's task after midnight, and
// today's draw may have picked the same ID.
bool DailyTaskManager::IsToday(const TaskItem& task) const {
    return std::ranges::any_of(mTasks, [&task](const auto& today) { return today.get() == &task; });
}

std::vector<AwardItem> DailyTaskManager::ClaimAward(TaskItem& task) {
    if (!IsToday(task) || !CanClaim(task))
        return {};
    // CanClaim has already found the row through IsComplete, so the pointer is not null here.
    const Record_DailyTask& row = *RowOf(task);
    std::vector<AwardItem> award{{row.Award_ID, row.Count}};
    // Marked before the award is credited, so a save made on the way already shows the task as
    // claimed.
    task.get_reward = true;
    CommonTools::DispenseAward(award);
    GlobalData::SendAction(ABTaskAward{.ID = task.ID});
    SaveTaskData();
    return award;
}

void DailyTaskManager::ResetTask(TaskItem& task) {
    if (!IsToday(task))
        return;
    const Record_DailyTask* row = RowOf(task);
    const auto id = row ? RandomTaskID(static_cast<TaskDifficulty>(row->Difficulty), task.ID) : std::nullopt;
    if (!id)
        return;
    // Overwrites the shared object instead of replacing the pointer, so every holder sees the new
    // task. Progress and the claimed flag fall back to their defaults; the day stays, and a reset
    // count of 0 becomes 1.
    task = {.ID = *id, .day = task.day, .reset_count = task.reset_count + 1};
    SaveTaskData();
    JudgeOnTime();
}

void DailyTaskManager::EnterTaskUI() {
    // Makes the next TakeTaskUpdate answer true even if no task has changed.
    mUpdated = true;
    mUnseen = false;
}

void DailyTaskManager::EndBattle(const ResultData& data) {
    // Only these three kinds depend on a win in normal mode; the counts below the block take
    // losses and other modes as well.
    if (data.bSuc && !data.passed && GlobalData::GameMode() == GameMode::Normal) {
        DoTaskAddValue(DailyTaskType::Pass_Level, 1);
        // A loss would have left this level as that of the last result, so this was the first try.
        if (data.currentLevel > GlobalData::EnterMaxLevel())
            DoTaskAddValue(DailyTaskType::First_Pass_Level, 1);
        if (data.star == kAllStars)
            DoTaskAddValue(DailyTaskType::Three_Stars_Pass_Level, 1);
    }
    DoTaskAddValue(DailyTaskType::Break_The_Bricks, data.shoot_brick_count);
    // A best value, not a sum: results of 256, 512 and 128 leave the task at 512.
    DoTaskSetMaxValue(DailyTaskType::Merge_Max_Number, data.mBestNum);
    DoTaskAddValue(DailyTaskType::Use_Props, TypeExtend::Sum(data.use_item_list));
}

void DailyTaskManager::DoTaskAddValue(DailyTaskType type, int amount) {
    bool changed = false;
    for (const auto& task : mTasks) {
        // Zero or negative amounts change nothing and cause no save. Claimed tasks go on counting
        // past their goal.
        if (amount > 0 && IsOfType(*task, type)) {
            task->value += amount;
            changed = true;
        }
    }
    if (changed)
        SaveTaskData();
}

void DailyTaskManager::DoTaskSetMaxValue(DailyTaskType type, int value) {
    bool changed = false;
    for (const auto& task : mTasks) {
        if (task->value < value && IsOfType(*task, type)) {
            task->value = value;
            changed = true;
        }
    }
    if (changed)
        SaveTaskData();
}

} // namespace vexa
