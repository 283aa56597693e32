#pragma once

#include <string>

#include "framework/ClassName.h"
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
    template <class... Values>
    void Notify(Evt event, const Values&... values) const {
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
