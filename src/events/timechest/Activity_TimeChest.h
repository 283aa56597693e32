#pragma once

#include <memory>

#include "events/Activity.h"
#include "events/DeviceTimer.h"
#include "framework/events/UIEvt.h"

namespace vexa {

struct Record_TimeChest;

/// The chest of one band of player levels, which is kept on the device.
struct TimeChest : DeviceTimer {
    int Id = 0; // the band's row, and its position in the table
    int targetLevel = 0;
    float showRate = 0;  // the chance that it appears on a visit to the home page
    bool isShow = false; // its countdown is running
    bool hasOpened = false;

    void Fields(JsonFields& field);
};

/// The time chest: once in each band of levels, a chest appears on the home page and is won by reaching a level before
/// its countdown ends. The chance that it appears grows with every level played. A chest that ran out can come again.
class Activity_TimeChest final : public Activity {
public:
    void Init() override;
    void Fin() override;

    /// Null before the first refresh.
    const TimeChest* CurrentTimeChest() const { return mCurrent.get(); }
    /// The chest that has been won and waits to be claimed, or null.
    const TimeChest* FinishedTimeChest() const { return mFinished.get(); }
    bool IfChestFinished() const { return mFinished != nullptr; }
    /// Whether the last `DataEvt::ShowTimeChest` was for a new chest.
    bool ShowAppearEffect() const { return mShowAppearEffect; }

    /// Chests appear and are won only here, on a visit to the home page.
    void RefreshTimeChest();
    /// Catches up with the clock after the game was in the background.
    void RefreshRemainTime();
    /// Marks the won chest as claimed.
    void OpenTimeChest();

private:
    bool Load();
    void Save() const;
    void FindBand(int fromPosition);
    void Process();
    void StartChanceIfDue();
    void DrawForChest();
    bool IsTargetReached() const;

    void BindResults();
    void OnLevelWon();
    void OnLevelLost();
    void AddChance(float chance);

    void Show();
    void Finish();
    void Close();
    void CountDown();

    /// The two are one object from the moment a chest is won until the game is restarted.
    std::shared_ptr<TimeChest> mCurrent;
    std::shared_ptr<TimeChest> mFinished;
    const Record_TimeChest* mBand = nullptr;
    bool mShowAppearEffect = false;
    Observer<UIEvt> mUIObserver;
};

} // namespace vexa
