/*
 * Gathers ads, purchases, analytics and attribution behind one object that starts and stops them
 * together and hands requests on to them. News travels through mSubject to mObserver, which holds
 * the callbacks registered here, and to observers that screens add themselves. A second observer
 * listens to the UI, so that the banner is judged anew when a panel closes. Purchase requests
 * first check that Google Play is available and prepare the payment service, and price lookups end
 * in that service's product list.
 */
#include "sdk/SDKManager.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "events/bank/Activity_PigRank.h"
#include "net/GDPRManager.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/ads/VORKAAdmobManager.h"
#include "sdk/analytics/FBManager.h"
#include "sdk/bridges/VorkaNativeUtil.h"
#include "sdk/bridges/VorkaPurchaseUtils.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// About a second.
constexpr int kFramesPerTick = 61;

} // namespace

bool SDKManager::Init() {
    // Both observers are registered before the services start, so news sent during their start can
    // already be delivered.
    UIManager::Instance().subject.Register(mUIObserver);
    mUIObserver.BindEvtN(UIEvt::PanelClose, {this, &SDKManager::OnPanelClose});
    mSubject.Register(mObserver);
    // The results of Init are not looked at: a service that returns false does not keep the next
    // ones from starting, and this method still returns true.
    for (ISDK* service : std::initializer_list<ISDK*>{&mAnalytics, &mAttribution, &mAds, &mPay})
        service->Init();
    FBManager::Instance().AgreeGDPR();
    return true;
}

void SDKManager::Fini() {
    // Unbinding needs the same object and method that Init bound. The observers leave before the
    // services stop, so callbacks held by mObserver hear nothing of the shutdown.
    mUIObserver.UnbindEvtN(UIEvt::PanelClose, {this, &SDKManager::OnPanelClose});
    UIManager::Instance().subject.Unregister(mUIObserver);
    mSubject.Unregister(mObserver);
    for (ISDK* service : std::initializer_list<ISDK*>{&mAnalytics, &mAttribution, &mAds, &mPay})
        service->Fini();
}

void SDKManager::LateUpdate() {
    // Counts frames, not time: the work runs on every 61st call, which at 30 frames a second is
    // about every two seconds.
    if (++mFramesSinceTick < kFramesPerTick)
        return;
    mFramesSinceTick = 0;
    mPay.OneSencondOnce();
}

void SDKManager::OnPanelClose() {
    SDKHelper::SetBanner();
}

void SDKManager::Login() {
    mAttribution.Login();
    mAds.Login();
}

bool SDKManager::IsRewardedVideoReady(RewardADSource type) {
    // Naming a source also reports a click, whether or not a video is ready. Code that merely
    // polls, for example to grey out a button, should leave the type at None.
    if (type != RewardADSource::None)
        FBManager::Instance().AnalyticsADClick(type);
    return VORKAAdmobManager::Instance().IsRewardedVideoReady();
}

void SDKManager::ShowNativeAd(NativeUI* view) {
    if (!view)
        return;
    // An ad-free player gets the card hidden, not left empty.
    if (SDKHelper::IsBuyADFree())
        view->SetActive(false);
    else
        mAds.ShowNativeAd(*view);
}

void SDKManager::RecoverNoConsumption() {
    if (!VorkaNativeUtil::isGPAvailable())
        return PayManager::Tell("UI_Google_Text1");
    // LoingPayGame runs only when InitPay returns false; the restore is requested in either case,
    // within this same call.
    if (!mPay.InitPay())
        mPay.LoingPayGame();
    mPay.RestorePurchases();
}

void SDKManager::ManageSubscriptions() {
    if (!VorkaNativeUtil::isGPAvailable())
        return PayManager::Tell("UI_Google_Text1");
    VorkaPurchaseUtils::Instance().manageSubscriptions();
}

void SDKManager::BuyProduct(const PayData& request) {
    if (!VorkaNativeUtil::isGPAvailable())
        return PayManager::Tell("UI_Google_Text1");
    if (!mPay.InitPay())
        mPay.LoingPayGame();
    mPay.BuyProduct(request);
    VorkaNativeUtil::isHasGooglePlayServices(true);
}

std::string SDKManager::GetPriceFromProductID(std::string_view storeId) const {
    // The other price overloads all come down to this lookup: a shop row gives its config id,
    // GetProductID turns that into the store id, and the store's list gives the price text.
    const ProductInfo* product = GetProductInfo(storeId);
    return product ? product->price : "";
}

std::string SDKManager::GetPriceFromProductID(const Record_Shop& item) const {
    return GetPriceFromConfigID(item.ProductConfigID);
}

std::string SDKManager::GetPriceFromProductID(const Record_Gift& pack) const {
    return GetPriceFromConfigID(pack.ProductConfigID);
}

std::string SDKManager::GetPriceFromProductID(const Confige_PigRank& bank) const {
    return GetPriceFromConfigID(bank.productId);
}

std::string SDKManager::GetPriceFromConfigID(std::string_view configId) const {
    return GetPriceFromProductID(CommonTools::GetProductID(configId));
}

std::string SDKManager::GetSubScriptionPrice(SubScriptionType type) const {
    return GetPriceFromConfigID(ConfigIdOf(type));
}

double SDKManager::GetPriceValue(std::string_view storeId) const {
    const ProductInfo* product = GetProductInfo(storeId);
    return product ? product->price_amount : 0;
}

const Record_Product* SDKManager::GetRecordProduct(std::string_view storeId) {
    // Walks the whole table, comparing store ids worked out row by row; the first match wins, and
    // null means that no row has that id.
    for (const Record_Product* product : TableManager::Rows<Record_Product>())
        if (CommonTools::GetProductID(product) == storeId)
            return product;
    return nullptr;
}

bool SDKManager::FirstBuyItem(std::string_view configId) {
    // Purchases are counted by config id, so a store id would not find them.
    return GlobalData::PayCount(configId) == 0;
}

bool SDKManager::FirstPay() {
    return GlobalData::Record().PayProducts.empty();
}

std::vector<AwardItem> SDKManager::AnalysisAward(const Record_Shop* item) {
    return CommonTools::AnalysisAward(item ? item->Award : "");
}

std::int64_t SDKManager::GetAwardRemainTime() {
    // Days turn at multiples of kMillisecondsPerDay on the server's clock. One hour before the
    // turn this gives 3,600,000; exactly at the turn it gives a full day, not zero.
    return kMillisecondsPerDay - CommonTools::ServerNow() % kMillisecondsPerDay;
}

bool SDKManager::ReceiveDialySubscriptionAward() {
    // HasRecord must come first, as it guards the access to the record. A stored day later than
    // today also counts as taken.
    return GlobalData::HasRecord() && GlobalData::Record().SubscriptionGetAwardDay >= CommonTools::GetAllDay();
}

void SDKManager::SetGDPRAgreedStatus(bool agreed) {
    // Kept here for GDPRAgreedStatus to answer from, and passed on to the ads side as well.
    mGdprAgreed = agreed;
    VORKAAdmobManager::SetGDPRAgreedStaus(agreed);
}

bool SDKManager::CheckIsGDPREnforcedCountry() const {
    return GDPRManager::Instance().CheckIsGDPREnforcedCountry();
}

void SDKManager::CloseSpecialAD() {
    VORKAAdmobManager::SetGDPRAgreedStaus(false);
    GDPRManager::Instance().SetGDPRAgreedAdStayInformed(false);
}

void SDKManager::DaRateUsAtGP() {
    VorkaNativeUtil::doRateUsAtGP();
}

} // namespace vexa
