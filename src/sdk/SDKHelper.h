#pragma once

#include <string>
#include <string_view>

namespace vexa {

/// The first level at which a player sees banners, native ads and, in the campaign, interstitials.
inline constexpr int kFirstAdLevel = 16;

/// Rules that screens share about ads, what the player has bought, and how prices and versions read.
class SDKHelper {
public:
    /// The banner rule does nothing until the main screen has been made.
    static void EnterMainUI();
    /// Shows or hides the banner to suit the top screen. Called whenever a screen opens or closes.
    static void SetBanner();
    /// Whether the top screen, a blocker or a purchase rules the banner out just now.
    static bool IsBannerUnwanted();
    static bool HasBannerBlocker();

    /// Bought for good, or through a running subscription. Rewarded videos are never affected.
    static bool IsBuyADFree();
    static bool IsHaveGoldenAim();

    /// With md5 it is the account's login name, which lets its holder in: it is never shown or sent elsewhere.
    static std::string GetDeviceId(bool md5);
    /// Names this device to the player and to support, as "XXXX-XXXX". Nothing that lets one in can be worked out
    /// from it.
    static std::string GetDeviceCode();
    /// Tells analytics that events come from the same device, and likewise gives nothing away.
    static std::string GetAnalyticsId();
    static std::string GetVersionCode();
    static std::string GetVersionName();

    /// The struck-out price of an offer: "US$4.99" times 2 is "US$9.98". A currency after the amount is dropped.
    static std::string GetShowPrice(std::string_view price, int multiple);
};

/// A member of whatever sits where the banner would: while it is raised, the main, preview and result screens show no
/// banner. It is lowered when it ends. Call SDKHelper::SetBanner for the change to take effect at once.
class BannerBlocker {
public:
    BannerBlocker() = default;
    BannerBlocker(const BannerBlocker&) = delete;
    BannerBlocker& operator=(const BannerBlocker&) = delete;
    ~BannerBlocker() { SetRaised(false); }

    void SetRaised(bool raised);

private:
    bool mRaised = false;
};

} // namespace vexa
