/*
 * Gathers properties in call order, appending even a repeated key, and hands them to SDKManager on
 * Send, where Guard keeps a failure from the caller.
 */
#include "sdk/analytics/AnalyticsEvent.h"

#include "data/GlobalData.h"
#include "sdk/SDKManager.h"

namespace vexa {

AnalyticsEvent& AnalyticsEvent::Add(std::string key, Json value) {
    mProperties.emplace_back(std::move(key), std::move(value));
    return *this;
}

AnalyticsEvent& AnalyticsEvent::AddTopLevel() {
    return Add("top_level", GlobalData::CurrentLevel());
}

void AnalyticsEvent::Send() const {
    Guard([this] { SDKManager::Instance().Track(mName, mProperties); });
}

} // namespace vexa
