#pragma once

#include "framework/EventPayload.h"

namespace vexa {

/// News about ads, purchases, consent and server time, sent by SDKManager.
enum class SDKEvent {
    InterstitialOnAdClosed,
    InterstitialOnAdOpened,
    RewardBasedVideoLoaded,
    ThinkingdataOpen,
    ThinkingdataClose,
    UserAgreeGDPR,
    UserUnAgreeGDPR,
    GetProductInfos,
    GetSubScriptionInfos,
    RestoreCallBack,
    GetUnixTimeSuccessed,
    GetSubscriptionAward,
};

/// None of them carries values.
template <>
inline constexpr int kEventCount<SDKEvent> = static_cast<int>(SDKEvent::GetSubscriptionAward) + 1;

} // namespace vexa
