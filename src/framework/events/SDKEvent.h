#pragma once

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

} // namespace vexa
