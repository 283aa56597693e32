#pragma once

#include "framework/Singleton.h"
#include "platform/services/AnalyticsServices.h"
#include "sdk/RewardADSource.h"
#include "sdk/pay/PayData.h"

namespace vexa {

struct BuyProductItem;
struct NoComsumableItem;

/// Starts the social kit, and switches its automatic events on once it is ready and the player has agreed.
class FacebookManager : public Trackable {
public:
    void Init();
    void AgreeGDPR();

private:
    void OnInitComplete();
    void ApplySwitch() const;

    bool mReady = false;
    bool mAgreed = false;
};

/// Starts the app statistics, and switches their collection on once they are ready and the player has agreed.
class FireBaseManager : public Trackable {
public:
    void Init();
    void AgreeGDPR();

private:
    void OnDependencies(AppAnalyticsService::Dependencies status);
    void ApplySwitch() const;

    bool mReady = false;
    bool mAgreed = false;
};

/// Owns those two kits, reports subscription payments to analytics, and notes how long the game has been running.
class FBManager : public Singleton<FBManager> {
public:
    /// Called by the start scene, before consent.
    void Start();
    void AgreeGDPR();

    /// A subscription has been bought. Must come before the purchase is counted in the record.
    void PayEnd(const BuyProductItem& result);
    /// Reports a weekly subscription that now runs beyond its trial week.
    void CheckWeekRenewal(const NoComsumableItem& item);

    // Moments that the social kit could be told of. This game tells it nothing.
    void TrackEvent(const std::string& /*name*/) {}
    void AnalyticsFirstDay_25() {}
    void AnalyticsADClick(RewardADSource /*source*/) {}
    void AnalyticsADComplete(RewardADSource /*source*/) {}
    void AnalyticsIOSSubscriptionRenew(SubScriptionType /*type*/) {}

private:
    friend class Singleton<FBManager>;
    FBManager() = default;

    static void AnalyticsIOSSubscriptionPay(SubScriptionType type, bool pressedBuy);
    void NoteRunTime();

    FacebookManager mSocial;
    FireBaseManager mAppAnalytics;
};

} // namespace vexa
