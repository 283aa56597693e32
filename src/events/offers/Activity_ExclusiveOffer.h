#pragma once

#include "events/Activity.h"
#include "events/DeviceTimer.h"
#include "framework/events/DataEvt.h"
#include "framework/events/UIEvt.h"

namespace vexa {

struct Record_ExclusiveOffer;
struct ResultData;

/// The state of the exclusive offer, which is kept on the device.
struct ExclusiveOffer : DeviceTimer {
    std::string id; // its table row
    bool isShow = false;
    bool hasBought = false; // today
    int showCount = 0;      // today

    void Fields(JsonFields& field);
};

/// The exclusive offer: a help pack that is on sale for a while after the newest campaign level has been lost three
/// times. It starts at most twice a day, and no more once it has been bought. Its screen reports a purchase with
/// `DataEvt::BuyExclusiveOffer`.
class Activity_ExclusiveOffer final : public Activity {
public:
    void Init() override;
    void Fin() override;

    /// It lives as long as the event, so a screen may keep it and read its countdown.
    const vexa::ExclusiveOffer& ExclusiveOffer() const { return mOffer; }
    /// Starts or resumes the offer if that result calls for it. Each game counts once, however often it is handed in.
    void RefreshExclusiveOffer(const ResultData& result);

private:
    int CountFailures(const ResultData& result);
    /// A running offer goes on; a new one starts only when `mayStart`.
    void Check(int failures, bool mayStart);
    bool MayStartToday();
    void Show();
    void Close();
    void CountDown();
    void Save() const;
    void OnBought();
    void OnPanelOpen(const EventValues<UIEvt::PanelOpen>& values);

    vexa::ExclusiveOffer mOffer;
    const Record_ExclusiveOffer* mRecord = nullptr;
    bool mGameIsCounted = false;
    /// Bought in this run, and the next level preview has yet to apply it.
    bool mCanUseProp = false;
    Observer<DataEvt> mDataObserver;
    Observer<UIEvt> mUIObserver;
};

} // namespace vexa
