#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/Activity.h"
#include "events/DeviceTimer.h"
#include "framework/events/UIEvt.h"

namespace vexa {

struct Record_TimeChest;
struct TimeChestClaim;

/// The coins of a won chest's boxes, drawn from its `BoxDate`, "count:least-most,...". Malformed items are logged and
/// left out.
std::vector<int> DrawBoxCoins(const std::string& boxDate);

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
    static constexpr int kClaimBoxes = 9;
    static constexpr int kClaimKeys = 3;

    void Init() override;
    void Fin() override;

    /// Null before the first refresh.
    const TimeChest* CurrentTimeChest() const { return mCurrent.get(); }
    /// The chest that has been won and waits to be claimed, or null.
    const TimeChest* FinishedTimeChest() const { return mFinished.get(); }
    /// A chest waits to be claimed, or its claim is not over.
    bool IfChestFinished() const;
    /// Whether the last `DataEvt::ShowTimeChest` was for a new chest.
    bool ShowAppearEffect() const { return mShowAppearEffect; }

    /// Chests appear and are won only here, on a visit to the home page.
    void RefreshTimeChest();
    /// Catches up with the clock after the game was in the background.
    void RefreshRemainTime();
    /// Marks the won chest as claimed.
    void OpenTimeChest();

    // The claim: three keys open three of nine boxes, and a video gives three keys more once they have run out. It is
    // kept in the record, so that a claim left or cut short goes on where it was.

    /// The claim going on, dealt when a won chest is first asked for it; null when nothing waits to be claimed.
    const TimeChestClaim* Claim();
    /// Opens the box at that position with a key and pays its coins; the first box uses the chest up. False when it
    /// cannot open.
    bool OpenBox(int position);
    /// What a video pays in a claim whose keys have run out and whose boxes have not.
    void GiveKeys();
    /// The player is done with the claim.
    void EndClaim();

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
    void AnnounceClaim() const;

    /// The two are one object from the moment a chest is won until the game is restarted.
    std::shared_ptr<TimeChest> mCurrent;
    std::shared_ptr<TimeChest> mFinished;
    const Record_TimeChest* mBand = nullptr;
    bool mShowAppearEffect = false;
    Observer<UIEvt> mUIObserver;
};

} // namespace vexa
