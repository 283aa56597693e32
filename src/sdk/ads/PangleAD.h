#pragma once

#include <string>
#include <vector>

namespace vexa {

/// What a slot of the second ad network is to hold.
struct AdSlot {
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0;
    int imageHeight = 0;
    float expressWidth = 0;
    float expressHeight = 0;
    int adCount = 0;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    int orientation = 0;
};

/// The second ad network's way of describing a slot.
class AdSlotBuilder {
public:
    static constexpr int kHorizontal = 2;

    AdSlotBuilder& SetCodeId(std::string id) { return Set(&AdSlot::codeId, std::move(id)); }
    AdSlotBuilder& SetSupportDeepLink(bool on) { return Set(&AdSlot::supportDeepLink, on); }
    AdSlotBuilder& SetImageAcceptedSize(int width, int height) {
        mSlot.imageWidth = width;
        mSlot.imageHeight = height;
        return *this;
    }
    AdSlotBuilder& SetExpressViewAcceptedSize(float width, float height) {
        mSlot.expressWidth = width;
        mSlot.expressHeight = height;
        return *this;
    }
    AdSlotBuilder& SetAdCount(int count) { return Set(&AdSlot::adCount, count); }
    AdSlotBuilder& SetRewardName(std::string name) { return Set(&AdSlot::rewardName, std::move(name)); }
    AdSlotBuilder& SetRewardAmount(int amount) { return Set(&AdSlot::rewardAmount, amount); }
    AdSlotBuilder& SetUserID(std::string id) { return Set(&AdSlot::userId, std::move(id)); }
    AdSlotBuilder& SetOrientation(int orientation) { return Set(&AdSlot::orientation, orientation); }
    AdSlot Build() const { return mSlot; }

private:
    template <class T, class V>
    AdSlotBuilder& Set(T AdSlot::*field, V value) {
        mSlot.*field = std::move(value);
        return *this;
    }

    AdSlot mSlot;
};

/// A second ad network beside the ads layer. It is switched off: it only works out where its ads would go, and
/// describes its slots without loading them.
class PangleAD {
public:
    float banner_x = 0, banner_y = 0;
    float native_x = 0, native_y = 0;
    bool need_load_rewardAd = false, need_load_FullScreen = false, need_load_banner = false, need_load_freeAd = true;
    float banner_width = 0, banner_height = 0;
    float native_width = 850, native_height = 512;
    float screen_native_width = 0, screen_native_height = 0;

    /// The geometry of its ads on a screen of this size, in pixels.
    void SetScreenInfo(float width, float height);
    void SetScreenInfo();

    AdSlot LoadRewarAD() const;
    AdSlot LoadExpressBannerAd() const;
    AdSlot LoadExpressFeedAd() const;
    AdSlot LoadExpressFullScreenVideoAd() const;

    bool IsRewardedVideoReady() const { return true; }
    void ShowExpressRewardAd() {}
    void ShowExpressFullScreenVideoAd() {}
    void ShowExpressBannerAd() {}
    void ShowExpressFeedAd(bool /*show*/) {}
    void DestroyFeedAd() {}
    void DestroyBannerAd() {}
    void DestroyFullScreenAd() {}
    void DestroyRewardAd() {}
    void DisposeAds() {}

    // What the network tells its listeners. None is ever handed to the network, as it is switched off.

    /// Banner (type 1) and feed (type 0) loads.
    struct ExpressAdListener {
        PangleAD& pangle;
        int type = 0;
        void OnError(int code, const std::string& message);
        void OnExpressAdLoad(const std::vector<std::string>& /*ads*/) {}
    };
    struct ExpressAdInteractionListener {
        PangleAD& pangle;
        int type = 0;
        void OnAdClicked() {}
        void OnAdShow() {}
        void OnAdViewRenderError(int /*code*/, const std::string& /*message*/) {}
        void OnAdViewRenderSucc(float /*width*/, float /*height*/) {}
        void OnAdClose() {}
    };
    struct ExpressRewardVideoAdListener {
        PangleAD& pangle;
        void OnError(int /*code*/, const std::string& /*message*/) { pangle.need_load_rewardAd = true; }
        void OnRewardVideoAdLoad() {}
        void OnExpressRewardVideoAdLoad() {}
        void OnRewardVideoCached() {}
    };
    struct RewardAdInteractionListener {
        PangleAD& pangle;
        bool finished = false;
        void OnAdShow() { finished = false; }
        void OnAdVideoBarClick() {}
        /// Describes the slot again, then tells the hub whether the video ran to its end.
        void OnAdClose();
        void OnVideoComplete() { finished = true; }
        void OnVideoError() {}
        void OnRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
    };
    struct ExpressFullScreenVideoAdListener {
        PangleAD& pangle;
        void OnError(int /*code*/, const std::string& /*message*/) { pangle.need_load_FullScreen = true; }
        void OnFullScreenVideoAdLoad() {}
        void OnExpressFullScreenVideoAdLoad() {}
        void OnFullScreenVideoCached() {}
    };
    struct FullScreenAdInteractionListener {
        PangleAD& pangle;
        void OnAdShow();
        void OnAdVideoBarClick() {}
        void OnAdClose();
        void OnVideoComplete() {}
        void OnVideoError() {}
        void OnSkippedVideo() {}
    };
};

} // namespace vexa
