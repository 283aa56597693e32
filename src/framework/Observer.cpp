/*
 * Holds the guarded calls and the binding code behind Observer. Bind and Unbind look an event up
 * by its number; Bind adds a missing entry, while Unbind leaves the entry in place even when its
 * last callback goes.
 */
#include "framework/Observer.h"

#include "platform/base/Log.h"

namespace vexa {

void RunGuarded(const EvtCallBack& callback) {
    Guard([&] { callback(); });
}

void RunGuarded(const EvtCallBackN& callback, const EventArgs& args) {
    Guard([&] { callback(args); });
}

template <class Callback>
void CallbackTable<Callback>::Bind(int event, Callback callback) {
    // Dropped here, so that Call never has to run an empty callback.
    if (!callback)
        return;
    auto entry = std::ranges::find(mEntries, event, &Entry::event);
    if (entry == mEntries.end())
        entry = mEntries.insert(entry, {event, {}});
    entry->callbacks.Edit().push_back(std::move(callback));
}

template <class Callback>
void CallbackTable<Callback>::Unbind(int event, const Callback& callback) {
    const auto entry = std::ranges::find(mEntries, event, &Entry::event);
    if (entry == mEntries.end())
        return;
    std::vector<Callback>& callbacks = entry->callbacks.Edit();
    const auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // base() points one past the element, hence the step beforehand. With A, B, A bound, unbinding
    // A leaves A, B.
    if (last != callbacks.rend())
        callbacks.erase(std::next(last).base());
}

// The member templates are defined in this source file, so another callback type needs its own
// line here to link.
template class CallbackTable<EvtCallBack>;
template class CallbackTable<EvtCallBackN>;

} // namespace vexa
