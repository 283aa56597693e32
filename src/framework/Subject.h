#pragma once

#include <string>

#include "framework/ClassName.h"
#include "framework/EventPayload.h"
#include "framework/Observer.h"

namespace vexa {

/// The sending end of the event bus, owned by the object whose news it carries.
///
/// Delivery is immediate, in the order of registration, and allocates nothing. It goes to the observers that were
/// registered when it began: one that a callback unregisters is still reached, one that it registers is not. A callback
/// may send further events, or free the subject. One that throws is logged and ends only itself, so that a fault in one
/// listener (a screen, a live event) cannot keep the news from the others.
template <class Evt>
class Subject {
    static_assert(std::is_enum_v<Evt>, "T must be a enum type.");

public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Registering an observer again changes nothing.
    void Register(Observer<Evt>& observer) {
        std::vector<Entry>& entries = mObservers.Edit();
        std::erase(entries, nullptr);
        if (std::find(entries.begin(), entries.end(), &observer) == entries.end())
            entries.emplace_back(&observer);
    }
    void Unregister(const Observer<Evt>& observer) { std::erase(mObservers.Edit(), &observer); }

    int Count() const {
        int count = 0;
        ForEachObserver([&](const Observer<Evt>&) { ++count; });
        return count;
    }

    void Notify(Evt event) const {
        ForEachObserver([=](const Observer<Evt>& observer) { observer.Notify(event); });
    }
    void Notify(Evt event, const EventArgs& args) const {
        ForEachObserver([&](const Observer<Evt>& observer) { observer.Notify(event, args); });
    }
    /// Sends what the event's Payload declares; anything else does not compile. An event that is also sent without
    /// values is sent so with Notify(event).
    template <Evt kEvent, class... Values>
    requires(sizeof...(Values) > 0 &&
             Payload<kEvent>::template Accepts<Values...>()) void Notify(const Values&... values) const {
        EventArgs::With([&](const EventArgs& args) { Notify(kEvent, args); }, values...);
    }
    /// For an event known only at run time: values that no event carries do not compile, and values that this one
    /// does not carry are logged and not sent.
    template <class... Values>
    requires(AnyEventAccepts<Evt, Values...>()) void Notify(Evt event, const Values&... values) const {
        const int number = static_cast<int>(event);
        if (number < 0 || number >= kEventCount<Evt> || !kEventsAccepting<Evt, Values...>[number])
            return ReportWrongPayload(typeid(Evt), number);
        EventArgs::With([&](const EventArgs& args) { Notify(event, args); }, values...);
    }

    /// Lists the observers, for diagnostics.
    std::string ToString() const {
        std::string text = "Observer : " + ClassName(typeid(*this)) + "\n";
        int position = 0;
        ForEachObserver([&](const Observer<Evt>& observer) {
            text += fmt::format("{} - {}\n", position++, ClassName(typeid(observer)));
        });
        return text;
    }

private:
    using Entry = Ref<Observer<Evt>>;

    template <class Visit>
    void ForEachObserver(Visit visit) const {
        mObservers.ForEach([&](const Entry& entry) {
            if (const Observer<Evt>* observer = entry.Get())
                visit(*observer);
        });
    }

    SnapshotList<Entry> mObservers;
};

} // namespace vexa
