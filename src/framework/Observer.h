#pragma once

#include <algorithm>
#include <vector>

#include "framework/EventArgs.h"
#include "framework/SnapshotList.h"
#include "platform/engine/Delegate.h"

namespace vexa {

using EvtCallBack = Delegate<void()>;
using EvtCallBackN = Delegate<void(const EventArgs&)>;

/// Run a callback so that its failure is logged and ends only itself.
void RunGuarded(const EvtCallBack& callback);
void RunGuarded(const EvtCallBackN& callback, const EventArgs& args);

/// The callbacks of one observer, by event number and in the order they were bound.
template <class Callback>
class CallbackTable {
public:
    void Bind(int event, Callback callback);
    void Unbind(int event, const Callback& callback);

    /// A callback that fails is logged and ends only itself: the callbacks after it, and the observers after this
    /// one, still hear the event, as the platform's own events guard their handlers.
    template <class... Args>
    void Call(int event, const Args&... args) const {
        const auto entry = std::ranges::find(mEntries, event, &Entry::event);
        if (entry != mEntries.end())
            entry->callbacks.ForEach([&](const Callback& callback) { RunGuarded(callback, args...); });
    }

private:
    struct Entry {
        int event;
        SnapshotList<Callback> callbacks;
    };

    std::vector<Entry> mEntries; // an observer binds a handful of events, so a search beats a hash
};

extern template class CallbackTable<EvtCallBack>;
extern template class CallbackTable<EvtCallBackN>;

/// The listening end of the event bus: bind callbacks to events, then register it with a Subject. An event sent without
/// arguments reaches only what BindEvt bound, and one sent with arguments only what BindEvtN bound. A callback that
/// is bound twice runs twice, and unbinding takes away the later one. Once freed, an observer is gone from its
/// subjects.
template <class Evt>
class Observer : public Trackable {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    void BindEvt(Evt event, EvtCallBack callback) { mPlain.Bind(Number(event), std::move(callback)); }
    void UnbindEvt(Evt event, const EvtCallBack& callback) { mPlain.Unbind(Number(event), callback); }
    void BindEvtN(Evt event, EvtCallBackN callback) { mWithArgs.Bind(Number(event), std::move(callback)); }
    void UnbindEvtN(Evt event, const EvtCallBackN& callback) { mWithArgs.Unbind(Number(event), callback); }
    void UnbindAll() {
        mPlain = {};
        mWithArgs = {};
    }

    /// Runs the callbacks that are bound at this moment, whatever they then bind or unbind.
    void Notify(Evt event) const { mPlain.Call(Number(event)); }
    void Notify(Evt event, const EventArgs& args) const { mWithArgs.Call(Number(event), args); }

private:
    static int Number(Evt event) { return static_cast<int>(event); }

    CallbackTable<EvtCallBack> mPlain;
    CallbackTable<EvtCallBackN> mWithArgs;
};

} // namespace vexa
