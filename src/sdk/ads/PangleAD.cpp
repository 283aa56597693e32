/*
 * Works out where the second network's ads would sit on the screen and describes its slots,
 * without loading any. SetScreenInfo has to run before the banner and feed slots are described,
 * since both take their sizes from the fields it fills. The listeners set retry flags on the
 * PangleAD they refer to, or pass the opening and closing of a video on to SDKManager.
 */
#include "sdk/ads/PangleAD.h"

#include "data/GlobalData.h"
#include "platform/engine/Device.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKSettings.h"

namespace vexa {
namespace {

// These lengths are in units of a screen 1080 wide; SetScreenInfo scales them to the real width.
constexpr float kDesignWidth = 1080;
constexpr float kBannerHeight = 140;
constexpr float kFeedLift = 22;
constexpr int kFullScreenWidth = 1080;
constexpr int kFullScreenHeight = 1920;
constexpr int kRewardAmount = 20;

} // namespace

// Everything scales by width alone; height only moves things. At 540 x 960 the scale is 0.5: the
// banner is 540 x 70 at y 890, and the feed ad is 425 x 256 at x 57.5 and y 352 - 11 = 341. The
// unscaled native_width and native_height are left alone, so repeated calls do not compound.
void PangleAD::SetScreenInfo(float width, float height) {
    const float scale = width / kDesignWidth;
    banner_width = width;
    banner_height = kBannerHeight * scale;
    banner_x = 0;
    banner_y = height - kBannerHeight * scale;
    screen_native_width = native_width * scale;
    screen_native_height = native_height * scale;
    native_x = (width - screen_native_width) / 2;
    native_y = (height - screen_native_height) / 2 - kFeedLift * scale;
}

void PangleAD::SetScreenInfo() {
    const glm::ivec2 size = Device::Current().resolution;
    SetScreenInfo(static_cast<float>(size.x), static_cast<float>(size.y));
}

AdSlot PangleAD::LoadRewarAD() const {
    const std::string user = GlobalData::UserId();
    // An empty user id is replaced by "1", so the slot always names some user.
    return AdSlotBuilder()
        .SetCodeId(SDKSettings::Get().secondNetworkRewardedSlot)
        .SetSupportDeepLink(true)
        .SetImageAcceptedSize(kFullScreenWidth, kFullScreenHeight)
        .SetRewardName("金币")
        .SetRewardAmount(kRewardAmount)
        .SetUserID(user.empty() ? "1" : user)
        .SetOrientation(AdSlotBuilder::kHorizontal)
        .Build();
}

AdSlot PangleAD::LoadExpressBannerAd() const {
    // The size is 0 x 0 until SetScreenInfo has run.
    return AdSlotBuilder()
        .SetCodeId(SDKSettings::Get().secondNetworkBannerSlot)
        .SetExpressViewAcceptedSize(banner_width, banner_height)
        .SetSupportDeepLink(true)
        .SetAdCount(1)
        .SetOrientation(AdSlotBuilder::kHorizontal)
        .Build();
}

AdSlot PangleAD::LoadExpressFeedAd() const {
    // The image size is cut down to whole pixels, as the slot holds it in ints.
    return AdSlotBuilder()
        .SetCodeId(SDKSettings::Get().secondNetworkFeedSlot)
        .SetSupportDeepLink(true)
        .SetImageAcceptedSize(static_cast<int>(screen_native_width), static_cast<int>(screen_native_height))
        .SetOrientation(AdSlotBuilder::kHorizontal)
        .SetAdCount(1)
        .Build();
}

AdSlot PangleAD::LoadExpressFullScreenVideoAd() const {
    return AdSlotBuilder()
        .SetCodeId(SDKSettings::Get().secondNetworkFullScreenSlot)
        .SetSupportDeepLink(true)
        .SetImageAcceptedSize(kFullScreenWidth, kFullScreenHeight)
        .SetOrientation(AdSlotBuilder::kHorizontal)
        .Build();
}

// The code and message are ignored; only the flag for the type is raised, and other types do
// nothing.
void PangleAD::ExpressAdListener::OnError(int, const std::string&) {
    if (type == 1)
        pangle.need_load_banner = true;
    else if (type == 0)
        pangle.need_load_freeAd = true;
}

void PangleAD::RewardAdInteractionListener::OnAdClose() {
    (void)pangle.LoadRewarAD();
    // finished is cleared by OnAdShow and set by OnVideoComplete, so a video closed early reports
    // false.
    SDKManager::Instance().PangleRewardBasedVideoClosed(finished);
}

void PangleAD::FullScreenAdInteractionListener::OnAdShow() {
    SDKManager::Instance().PangleOnAdOpened();
}

void PangleAD::FullScreenAdInteractionListener::OnAdClose() {
    (void)pangle.LoadExpressFullScreenVideoAd();
    SDKManager::Instance().PangleOnAdClosed();
}

} // namespace vexa
