#pragma once

#include "framework/SubModule.h"
#include "framework/Subject.h"
#include "framework/events/SDKEvent.h"
#include "framework/events/UIEvt.h"
#include "sdk/ADManager.h"
#include "sdk/analytics/AFManager.h"
#include "sdk/analytics/ThinkingAnalyticsManager.h"
#include "sdk/pay/PayManager.h"

namespace vexa {

struct Confige_PigRank;
struct Record_Gift;
struct Record_Product;
struct Record_Shop;

/// The one door to ads, purchases, analytics and attribution, and the source of their news. It starts after consent.
///
/// A product has two ids: that of its Product row (the config id), and the one the store knows it by.
class SDKManager : public SubModule<SDKManager> {
public:
    Subject<SDKEvent> mSubject;

    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return true; }
    void LateUpdate() override;

    // News. Screens may register their own observer on mSubject instead.

    void RegisterEvent(SDKEvent event, EvtCallBack callback) { mObserver.BindEvt(event, std::move(callback)); }
    void UnRegisterEvent(SDKEvent event, const EvtCallBack& callback) { mObserver.UnbindEvt(event, callback); }
    void RegisterEventN(SDKEvent event, EvtCallBackN callback) { mObserver.BindEvtN(event, std::move(callback)); }
    void UnRegisterEventN(SDKEvent event, const EvtCallBackN& callback) { mObserver.UnbindEvtN(event, callback); }
    template <class... Args>
    void Notify(SDKEvent event, Args&&... args) {
        mSubject.Notify(event, std::forward<Args>(args)...);
    }

    /// The player has entered the game.
    void Login();

    // Ads.

    /// Ask this first: a video that cannot be shown never calls back.
    bool IsRewardedVideoReady(RewardADSource type = RewardADSource::None);
    /// `grant` is what the video pays, run even after the screen that asked has gone (see `ADManager`).
    void ShowRewardedAd(RewardCallback callback, RewardADSource type, const AdReportFields& report = {},
                        Action grant = {}) {
        mAds.ShowRewardedAd(std::move(callback), type, report, std::move(grant));
    }
    void ClearRewardedAdEvent(const RewardCallback& callback) { mAds.ClearRewardedAdEvent(callback); }
    void ShowInterstitialAd(const AdReportFields& report = {}) { mAds.ShowInterstitialAd(report); }
    void ShowBannerAd(const AdReportFields& report = {}) { mAds.ShowBannerAd(report); }
    void HideBannerAd() { mAds.HideBannerAd(); }
    void ShowNativeAd(NativeUI* view);
    /// Takes the banner away if the player has become ad-free.
    void SetClearAD() { mAds.SetClearAD(); }
    void SetSubscriptionState() { SetClearAD(); }
    /// Also the way to the second ad network, which is switched off.
    ADManager& Ads() { return mAds; }
    bool GetPangle() const { return mAds.Pangle(); }
    void SetADType(bool pangle) { mAds.Pangle(pangle); }
    void LoadFeedAd() { mAds.LoadFeedAd(); }
    void LoadRewarAd() { mAds.LoadRewarAd(); }
    void LoadExpressBannerAd() { mAds.LoadExpressBannerAd(); }
    void LoadExpressFullScreenVideoAd() { mAds.LoadExpressFullScreenVideoAd(); }
    void DestroyFeedAd() { mAds.DestroyFeedAd(); }
    void ShowFreeAD(bool show) { mAds.ShowFreeAD(show); }
    void PangleOnAdOpened() { mAds.PangleOnAdOpened(); }
    void PangleOnAdClosed() { mAds.PangleOnAdClosed(); }
    void PangleRewardBasedVideoLoaded() { mAds.PangleRewardBasedVideoLoaded(); }
    void PangleRewardBasedVideoClosed(bool finished) { mAds.PangleRewardBasedVideoClosed(finished); }

    // Purchases.

    void BuyProduct(const PayData& request);
    /// Connects the store, once the player is logged in.
    void PayLogin() { mPay.LoingPayGame(); }
    void RequestProducts() { mPay.RequestProducts(); }
    /// Null, empty and zero until the store has sent its list.
    const ProductInfo* GetProductInfo(std::string_view storeId) const { return mPay.GetProductInfo(storeId); }
    std::string GetPriceFromProductID(std::string_view storeId) const;
    std::string GetPriceFromProductID(const Record_Shop& item) const;
    std::string GetPriceFromProductID(const Record_Gift& pack) const;
    std::string GetPriceFromProductID(const Confige_PigRank& bank) const;
    std::string GetPriceFromConfigID(std::string_view configId) const;
    double GetPriceValue(std::string_view storeId) const;
    /// What the restore buttons do: asks the store what the player owns, and credits again what is missing.
    void RecoverNoConsumption();
    /// Shows the store's sheet of the player's subscription, where its renewal can be cancelled.
    void ManageSubscriptions();
    /// The store keeps what was bought; the game asks it nothing of the kind.
    bool IsBoughtProduct(std::string_view /*storeId*/) const { return false; }

    static const Record_Product* GetRecordProduct(std::string_view storeId);
    /// Whether the player has never bought that product, or anything at all.
    static bool FirstBuyItem(std::string_view configId);
    static bool FirstPay();
    static std::vector<AwardItem> AnalysisAward(const Record_Shop* item);

    // Subscriptions.

    bool SubscriptionInTime() const { return mPay.Subscription().InTime(); }
    /// Whether both the server's time and the store's answer have come.
    bool SubScritionGetReady() const { return mPay.Subscription().IsKnown(); }
    /// Milliseconds until the next day begins.
    static std::int64_t GetAwardRemainTime();
    /// Whether today's subscriber award has been taken already.
    static bool ReceiveDialySubscriptionAward();
    SubScriptionType GetSubScriptionType(std::string_view storeId) const { return mPay.GetSubScriptionType(storeId); }
    std::string GetSubscriptionProductID(SubScriptionType type) const { return mPay.GetSubscriptionProductID(type); }
    std::string GetSubScriptionPrice(SubScriptionType type) const;

    // Analytics. The game's events are built by AnalyticsThinkingdata.

    void LoginThinkingData(const std::string& userId) { mAnalytics.Login(userId); }
    void Track(const std::string& event, const Properties& properties = {}) { mAnalytics.Track(event, properties); }
    void UserSet(const Properties& properties) { mAnalytics.UserSet(properties); }
    void UserSetOnce(const Properties& properties) { mAnalytics.UserSetOnce(properties); }
    void UserAdd(const Properties& properties) { mAnalytics.UserAdd(properties); }
    void UserAdd(const std::string& property, const Json& value) { UserAdd({{property, value}}); }

    // Attribution.

    void Purchase(const ProductInfo& product) { mAttribution.Purchase(product); }
    void FirstLevel(int level) { mAttribution.FirstLevel(level); }
    void LookVideo(int count) { mAttribution.LookVideo(count); }
    void LookVideoFinished() { mAttribution.LookVideoFinished(); }

    // Consent and the device.

    bool GDPRAgreedStatus() const { return mGdprAgreed; }
    void SetGDPRAgreedStatus(bool agreed);
    bool CheckIsGDPREnforcedCountry() const;
    /// Withdraws the consent to personalised ads.
    void CloseSpecialAD();
    void DaRateUsAtGP();
    /// This game has no page in that other store.
    void DaRateUsAtAS() {}

private:
    friend class Singleton<SDKManager>;
    SDKManager() = default;

    void OnPanelClose();

    Observer<UIEvt> mUIObserver;
    Observer<SDKEvent> mObserver;
    ThinkingAnalyticsManager mAnalytics;
    ADManager mAds;
    AFManager mAttribution;
    PayManager mPay;
    int mFramesSinceTick = 0;
    bool mGdprAgreed = false;
};

} // namespace vexa
