#pragma once

#include <memory>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class ProgressBar;
class Sprite;
class UIDailyTask;
struct TaskItem;

/// One daily task on the task screen: what to do, how far the player is, and its award, to claim once it is done. An
/// unfinished task may be swapped for another of its difficulty once.
class DailyTaskItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void ShowInfo(std::shared_ptr<TaskItem> task, UIDailyTask* screen);
    const TaskItem* Task() const { return mTask.get(); }

private:
    void OnCreate() override;
    void Draw();
    void ClickClaim();
    void ClickReset();

    Ref<Label> mDescribe;
    Ref<ProgressBar> mBar;
    Ref<Label> mProgress;
    Ref<SceneObject> mUnfinished;
    Ref<SceneObject> mClaim;
    Ref<SceneObject> mClaimed;
    Ref<SceneObject> mReset;
    Ref<Sprite> mAwardIcon;
    Ref<Label> mAwardNum;
    Ref<Sprite> mLogo;
    std::shared_ptr<TaskItem> mTask;
    Ref<UIDailyTask> mScreen;
};

} // namespace vexa
