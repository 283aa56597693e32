#pragma once

#include <memory>

#include "platform/engine/Delegate.h"
#include "platform/services/AdNetwork.h"

namespace vexa {

enum class BannerViewSize { Normal, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class BannerViewPostion { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Told with the close of a rewarded video.
class VORKAAdsCustomEvent {
public:
    VORKAAdsCustomEvent() = default;
    explicit VORKAAdsCustomEvent(bool rewarded) : mNeedRewarded(rewarded) {}

    bool needRewarded() const { return mNeedRewarded; }
    void needRewarded(bool rewarded) { mNeedRewarded = rewarded; }

private:
    bool mNeedRewarded = false;
};

/// The argument of a notice that has none.
struct AdEmptyArgs {};

struct NativeAdArgs {
    std::shared_ptr<NativeAd> nativeAd;
};

/// Who raised a notice, and with what. The sender is only to be compared, never kept.
template <class Arg>
using VORKAAdEvent = Event<const void*, const Arg&>;

} // namespace vexa
