#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/RewardADSource.h"

namespace vexa {

/// The kind of ad a report row is about.
enum class AdReportScene { Interstitial = 1, RewardedVideo = 5, Banner = 6, Native = 7 };

/// The step a report row records.
enum class AdReportAction {
    OnScreen = 1,
    LeftApplication = 2,
    Opened = 3,
    Rewarded = 4,
    ButtonUnavailable = 6,
    Closed = 7,
    LoadSent = 8,
    ShowRefused = 10,
    ButtonAvailable = 11,
    RequestCalled = 101,
    ShowCalled = 102,
    Loaded = 103,
    LoadFailed = 104,
    RefusedLoaded = 105,
    RefusedLoading = 106,
};

/// One row of the ads layer's statistics.
struct AdReportRow {
    std::string adapter;
    AdReportScene scene = AdReportScene::Interstitial;
    AdReportAction action = AdReportAction::RequestCalled;
    bool commercial = true;
    int failure = 0;
    bool remove_ads = false;
    std::int64_t reserve1 = 0;
    int reserve2 = 0;
    AdReportFields show;
};

/// The code of the network whose plug-in has that class name; 0 for none known.
int AdNetworkSourceOf(std::string_view adapterClassName);

/// "uptime2=...&player_time=...&...": all seventeen fields, in order, unescaped.
std::string BuildAdReportRow(const AdReportRow& row, std::int64_t nowSeconds);

/// Where rows go. There is no channel in this game, so rows are built and dropped; tests may listen.
struct AdReportChannel {
    static constexpr bool HasReportChannel = false;
    static constexpr const char* AndroidReportTableName = "vorka_ads";
    static constexpr const char* iosReportTableName = "vorkaios_ads";

    static AdReportChannel& Get();

    std::string tableName; // overrides the default when not empty
    std::function<void(const std::string& table, const std::string& row)> reportData;

    std::string TableName() const { return tableName.empty() ? AndroidReportTableName : tableName; }
    void Send(const std::string& row) const;
};

/// Whole seconds since 1970-01-01 UTC, or milliseconds, rounded.
std::int64_t GetTimeStamp(bool bSecondsflag = true);

} // namespace vexa
