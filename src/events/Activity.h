#pragma once

#include <cstdint>
#include <string>

#include "framework/Observer.h"
#include "framework/events/ActivityEvt.h"

namespace vexa {

/// The base of the live events. ActivityManager makes one of each, ticks it, and tells it when server data has come.
class Activity : public Trackable {
public:
    /// The key of its rows in the backend's schedule; empty for an event that runs on the device alone.
    virtual std::string ActivityId() const { return {}; }

    /// Starts and stops listening to the manager's notices.
    virtual void Init();
    virtual void Fin();

    virtual bool IsOpen() const { return mIsOpen; }
    /// Milliseconds until it closes.
    virtual std::int64_t RemainTime() const { return 0; }
    /// Called about once a second.
    virtual void UpdateTime() {}
    /// Called when the user data or the schedule has arrived.
    virtual void DataChange() {}

    /// Runs one of its steps so that bad data troubles no other event. A failure that repeats on every tick is logged
    /// only once.
    template <class Step>
    void Attempt(Step step) {
        try {
            step();
        } catch (const std::exception& failure) {
            ReportFailure(failure.what());
        }
    }

    /// Called with its id when its tick opens or closes it. The manager sets them after Init.
    Delegate<void(const std::string&)> OnActivityOpen;
    Delegate<void(const std::string&)> OnActivityClose;

protected:
    bool mIsOpen = false;
    Observer<ActivityEvt> mActObserver;

private:
    void ReportFailure(const std::string& reason);

    std::string mLastFailure;
};

} // namespace vexa
