#pragma once

#include <map>
#include <utility>

#include "config/AwardItem.h"
#include "data/GameRecord.h"
#include "framework/SubModule.h"

namespace vexa {

struct ResultData;

/// What a task counts. The DailyTask table spells these names in its Condition_Key.
enum class DailyTaskType {
    Online_Time = 1,
    Break_The_Bricks,
    Get_Stars,
    Enter_Endless_Mode,
    Enter_Merge_Mode,
    Three_Stars_Pass_Level,
    Use_Props,
    Pass_Level,
    Merge_Max_Number,
    First_Pass_Level,
};

enum class TaskDifficulty { None, Simple, Common, Difficult };

/// Draws the day's three tasks, one of each difficulty, and counts the player's progress in them.
class DailyTaskManager : public SubModule<DailyTaskManager> {
public:
    static constexpr int kMaxResets = 1;

    bool Init() override;
    bool IsInited() const override { return true; }
    void LateUpdate() override;

    /// The login data has arrived.
    void EnterGame();
    /// Sets the tasks up, if the feature has unlocked since the last look.
    void CheckTaskOpen();
    bool TaskReady() const { return mReady; }

    /// Easiest first. A new day replaces them.
    const TaskList& GetAllTask() const { return mTasks; }
    static bool IsComplete(const TaskItem& task);
    bool HaveTaskAwardCanGet() const;
    /// Credits a complete task's award and answers it; nothing for a task that is unfinished or already claimed, or
    /// that is not one of today's.
    std::vector<AwardItem> ClaimAward(TaskItem& task);
    /// Swaps one of today's tasks for another of the same difficulty.
    void ResetTask(TaskItem& task);

    /// The task screen has opened, so the tasks are no longer news.
    void EnterTaskUI();
    bool HasUnseenTasks() const { return mUnseen; }
    /// Whether anything changed since the last call.
    bool TakeTaskUpdate() { return std::exchange(mUpdated, false); }

    void AddStars(int star) { DoTaskAddValue(DailyTaskType::Get_Stars, star); }
    void EnterEndlessMode() { DoTaskAddValue(DailyTaskType::Enter_Endless_Mode, 1); }
    void EnterMergeMode() { DoTaskAddValue(DailyTaskType::Enter_Merge_Mode, 1); }
    /// Must run before the record's EnterMaxLevel takes this result's level.
    void EndBattle(const ResultData& data);

private:
    friend class Singleton<DailyTaskManager>;
    DailyTaskManager() = default;

    void SetTask();
    bool IsToday(const TaskItem& task) const;
    void CreateNewTask(const TaskList& finished);
    std::optional<std::string> RandomTaskID(TaskDifficulty difficulty, const std::string& excluded = {}) const;
    void SaveTaskData();
    void JudgeOnTime();
    bool IsOfType(const TaskItem& task, DailyTaskType type) const;
    void DoTaskAddValue(DailyTaskType type, int amount);
    void DoTaskSetMaxValue(DailyTaskType type, int value);

    std::map<TaskDifficulty, std::vector<std::string>> mPools;
    std::map<std::string, DailyTaskType> mTypes;
    TaskList mTasks;
    std::int64_t mDay = 0;
    int mDayChanges = 0;
    float mUncountedSeconds = 0;
    bool mEnteredGame = false;
    bool mReady = false;
    bool mCountsTime = false;
    bool mUpdated = false;
    bool mUnseen = false;
};

} // namespace vexa
