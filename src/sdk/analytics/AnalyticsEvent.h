#pragma once

#include "platform/services/AnalyticsServices.h"

namespace vexa {

/// An analytics event under construction: `AnalyticsEvent("qd_spin").Add("spin_id", id).AddTopLevel().Send()`.
class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name) : mName(std::move(name)) {}

    AnalyticsEvent& Add(std::string key, Json value);
    template <class Enum>
    AnalyticsEvent& Add(std::string key, Enum value) requires std::is_enum_v<Enum> {
        return Add(std::move(key), static_cast<int>(value));
    }
    /// Yes and no are reported as 1 and 0.
    AnalyticsEvent& AddFlag(std::string key, bool value) { return Add(std::move(key), value ? 1 : 0); }
    /// The player's current level, which most events carry.
    AnalyticsEvent& AddTopLevel();

    void Send() const;

private:
    std::string mName;
    Properties mProperties;
};

} // namespace vexa
