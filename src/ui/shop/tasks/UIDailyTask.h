#pragma once

#include <array>

#include "ui/core/UIDockedView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class DailyTaskItem;
class Label;
struct TaskItem;

/// The day's three tasks, easiest first, with the time left until new ones come. A swapped task slides in on a spare
/// row while the old row slides out.
class UIDailyTask final : public UIDockedView {
public:
    static constexpr float kSlideSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void ShowInfo();
    /// A row has swapped its task for `task`.
    void Refresh(const std::shared_ptr<TaskItem>& task);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    std::optional<Vec2> DockPosition() const override { return RightHomeIcon("DailyTaskButton"); }
    void ShowCountDown();
    bool ShowsTodaysTasks() const;
    void MoveRight(DailyTaskItem& row) const;
    static void MoveCenter(DailyTaskItem& row);

    Ref<Label> mTime;
    std::vector<Ref<DailyTaskItem>> mTaskArray;
    std::vector<Ref<DailyTaskItem>> mRefreshTaskArray;
    /// Where rows wait out of sight.
    float mParkedX = 0;
    Ref<SceneObject> mCloseBtn;
};

/// The home page's button to the task screen, with a red point while there is an award to claim or the tasks are new.
/// The point is looked at again every `kFramesPerLook` frames, and only after the tasks have changed.
class DailyTaskIcon final : public UIViewSon {
public:
    static constexpr int kFramesPerLook = 30;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowRedPoint();
    void Click();

    Ref<SceneObject> mRedPoint;
    int mFrame = 0;
};

} // namespace vexa
