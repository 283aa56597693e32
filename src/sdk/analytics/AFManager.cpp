/*
 * Turns a player's levels, videos, purchases and returning logins into named attribution events,
 * some of them sent to FBManager as well. Levels, videos and first purchases depend on the
 * account's age: the first-day window admits days 0 and 1, the early window days 0 to 3, so one
 * step can be reported in both. Login keeps the last day it handled in Prefs.
 */
#include "sdk/analytics/AFManager.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/rows/ShopRows.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKSettings.h"
#include "sdk/analytics/FBManager.h"

namespace vexa {
namespace {

constexpr std::int64_t kRetentionDays[] = {1, 2, 3, 5, 7};
constexpr int kFirstDay = 1;
constexpr int kEarlyDays = 3;
constexpr int kEarlyStep = 5;
constexpr int kSocialMilestoneLevel = 25;

/// Something counted from 1: on the first day each step is reported, in the early days every fifth.
struct Ladder {
    const char* name;
    int lastOnFirstDay;
    int lastInEarlyDays;
};
constexpr Ladder kLevels{"stage", 100, 500};
constexpr Ladder kVideos{"invideo", 50, 200};

/// `day` is negative while the account's age is unknown.
bool IsWithin(int day, int lastDay) {
    return day >= 0 && day <= lastDay;
}

void TrackRichEventName(const std::string& name) {
    AttributionService::Get().SendEvent(name, {});
}

void TrackEverywhere(const std::string& name) {
    TrackRichEventName(name);
    FBManager::Instance().TrackEvent(name);
}

// Level 25 on day 1 sends firstday_stage25 and, as a multiple of five, 3days_stage25. Level 105 is
// past the first-day limit of 100 and sends only 3days_stage105.
void Climb(const Ladder& ladder, int step, int day) {
    if (step < 1)
        return;
    if (IsWithin(day, kFirstDay) && step <= ladder.lastOnFirstDay)
        TrackRichEventName(fmt::format("firstday_{}{}", ladder.name, step));
    if (IsWithin(day, kEarlyDays) && step <= ladder.lastInEarlyDays && step % kEarlyStep == 0)
        TrackRichEventName(fmt::format("3days_{}{}", ladder.name, step));
}

void TrackFirstPurchase(const std::string& storeId) {
    const Record_Product* product = SDKManager::GetRecordProduct(storeId);
    if (!product || !product->FirstReport)
        return;
    const int day = CommonTools::GetInDay();
    // Asked once and used for both windows below; a first purchase on day 0 or 1 therefore sends
    // the firstday_ and the 3days_ event.
    const bool firstOfProduct = SDKManager::FirstBuyItem(product->ID);
    if (IsWithin(day, kFirstDay)) {
        if (firstOfProduct)
            TrackRichEventName("firstday_" + storeId);
        // Of the first-purchase events, this is the one that also goes to FBManager.
        if (SDKManager::FirstPay())
            TrackEverywhere("firstday_purchase");
    }
    if (IsWithin(day, kEarlyDays)) {
        if (firstOfProduct)
            TrackRichEventName("3days_" + storeId);
        if (SDKManager::FirstPay())
            TrackRichEventName("3days_purchase");
    }
}

void TrackSpecialProduct(const std::string& storeId) {
    // Looks for the part anywhere in the store id. The first match wins, so a purchase sends at
    // most one of these events.
    const auto mentions = [&](const char* part) { return storeId.find(part) != std::string::npos; };
    if (mentions("qd_golden_aim"))
        TrackEverywhere("buy_golden_aim");
    else if (mentions("qd_remove_ads"))
        TrackEverywhere("buy_remove_ads");
    else if (mentions("qd_pack_1"))
        TrackRichEventName("buy_newqd_pack_1");
}

} // namespace

bool AFManager::Init() {
    AttributionService::Get().Start(SDKSettings::Get().attributionKey, SDKSettings::Get().packageId);
    return true;
}

void AFManager::FirstLevel(int level) {
    const int day = CommonTools::GetInDay();
    Climb(kLevels, level, day);
    if (level == kSocialMilestoneLevel && IsWithin(day, kFirstDay))
        FBManager::Instance().AnalyticsFirstDay_25();
}

void AFManager::LookVideo(int count) {
    Climb(kVideos, count, CommonTools::GetInDay());
}

void AFManager::LookVideoFinished() {
    TrackRichEventName("ad_view");
}

void AFManager::Purchase(const ProductInfo& product) {
    AttributionService::Get().SendEvent("af_purchase", {{"af_content_id", product.productId},
                                                        {"af_content_type", "inner_purchase"},
                                                        {"af_revenue", fmt::format("{:.15g}", product.price_amount)},
                                                        {"af_currency", product.price_currency_code}});
    TrackFirstPurchase(product.productId);
    TrackSpecialProduct(product.productId);
}

void AFManager::Login() {
    const std::optional<std::int64_t> created = GlobalData::Record().CreationTime();
    const std::int64_t today = CommonTools::GetAllDay();
    // Handles one login a day; >= also skips a day number lower than the stored one. Without a
    // creation time nothing is stored, so a later login that day can still count.
    if (!created || text::ParseInt64(Prefs::GetString(PlayerKey::LastLoginDays)) >= today)
        return;
    // The creation time is in milliseconds. Created on day 107 with today 110 gives 3, sent as
    // retention_day3; a difference of 4 is not in the list and sends nothing.
    const std::int64_t days = today - *created / kMillisecondsPerDay;
    if (std::ranges::count(kRetentionDays, days) > 0)
        TrackEverywhere(fmt::format("retention_day{}", days));
    Prefs::SetString(PlayerKey::LastLoginDays, std::to_string(today));
}

} // namespace vexa
