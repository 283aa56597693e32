/*
 * Turns one ad event into a query-string row and hands it to whoever listens on the report
 * channel. BuildAdReportRow translates the adapter's class name into a network code through a
 * fixed table and takes the time from its caller, so the same input gives the same text. The
 * channel passes the finished row on together with its table name, or drops it when no callback is
 * set.
 */
#include "sdk/ads/AdReport.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "sdk/ads/VORKAAdmobManager.h"

namespace vexa {
namespace {

/// The plug-ins that the mediation network reports, by the code of their network. The first match wins.
constexpr std::array<std::pair<std::string_view, int>, 21> kAdapters{{
    {"com.vexa.ads.mediation.MediationAdapter", 1},
    {"com.vorka.ad.Interstitial.AdxAds", 2},
    {"com.vorka.ad.Interstitial.AdxAdsNew", 2},
    {"com.vexa.ads.mediation.customevent.CustomEventAdapter", 2},
    {"com.vexa.ads.mediation.EngineNetworkAdapter", 3},
    {"com.vexa.ads.mediation.IronSourceAdapter", 4},
    {"com.vexa.ads.mediation.IronSourceRewardedAdapter", 4},
    {"com.vexa.ads.mediation.VungleAdapter", 5},
    {"com.vexa.ads.mediation.VungleInterstitialAdapter", 5},
    {"com.vexa.ads.mediation.AppLovinAdapter", 6},
    {"com.vexa.ads.mediation.FacebookAdapter", 7},
    {"com.vexa.ads.mediation.MoPubAdapter", 8},
    {"com.vexa.ads.mediation.ChartboostAdapter", 9},
    {"WMRewardVideoCustomEvent", 10},
    {"WMInterstitialCustomEvent", 10},
    {"com.vexa.ads.mediation.AdColonyAdapter", 11},
    {"com.vexa.ads.mediation.TapjoyAdapter", 12},
    {"com.vorka.wovenparcel.ad.admob.Mobvista.interstitialvideoanativedapter."
     "MintegralCustomEventInterstitialVideoNative",
     14},
    {"com.vorka.wovenparcel.ad.admob.Mobvista.rewardadapter.MTGToAdmobRewardVideoAdapter", 14},
    {"com.vexa.ads.mediation.AdTimingInterstitialAdapter", 15},
    {"com.vexa.ads.mediation.AdTimingVideoAdapter", 15},
}};

// The same in every row; nothing in AdReportRow can change it.
constexpr int kMediationType = 1;

} // namespace

// Names must match in full and in case, so a renamed plug-in class falls back to 0 until it is
// added to the table.
int AdNetworkSourceOf(std::string_view adapterClassName) {
    if (adapterClassName.empty())
        return 0;
    for (const auto& [name, code] : kAdapters)
        if (name == adapterClassName)
            return code;
    return 0;
}

// Enums and flags are written as numbers: a Banner row has scene=6, and commercial is 1 or 0. The
// one time fills both uptime2 and player_time. The adapter appears twice, as its code in ad_source
// and as its raw name in reserve3, which keeps an unknown network recognisable.
std::string BuildAdReportRow(const AdReportRow& row, std::int64_t nowSeconds) {
    const auto now = static_cast<std::int32_t>(nowSeconds);
    return fmt::format(
        "uptime2={}&player_time={}&scene={}&action={}&ad_source={}&commercial={}&failure={}&remove_ads={}"
        "&reserve1={}&reserve2={}&reserve3={}&reserve4={}&scene1={}&cid={}&completion={}&retry_show={}"
        "&mediation_type={}",
        now, now, int(row.scene), int(row.action), AdNetworkSourceOf(row.adapter), int(row.commercial), row.failure,
        int(row.remove_ads), row.reserve1, row.reserve2, row.adapter, VORKAAdmobManager::sdkVersion, row.show.scene1,
        row.show.cid, row.show.completion, row.show.retry_show, kMediationType);
}

AdReportChannel& AdReportChannel::Get() {
    return Engine::Service<AdReportChannel>();
}

// Calling an empty std::function would throw, hence the test.
void AdReportChannel::Send(const std::string& row) const {
    if (reportData)
        reportData(TableName(), row);
}

// Seconds go to the nearest, not down: 1499 ms gives 1 and 1500 ms gives 2, so the result can be
// up to half a second ahead of the clock.
std::int64_t GetTimeStamp(bool bSecondsflag) {
    const std::int64_t millis = Time::UtcMillis();
    return bSecondsflag ? static_cast<std::int64_t>(std::llround(static_cast<double>(millis) / 1000)) : millis;
}

} // namespace vexa
