/*
 * Takes a purchase from request to credited goods: BuyProduct files the request under its store id
 * and asks the bridge, whose event brings the JSON answer to OnPayCallBack, which has the goods
 * delivered, the order reported and then counted. Orders that no request is waiting for are
 * credited from their Product row. Init collects the product ids and joins the bridge's events, so
 * it must run before LoingPayGame, which connects with those ids. The subscription's end reaches
 * mSubscription from a purchase, a status query or a restore.
 */
#include "sdk/pay/PayManager.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "data/KeyedList.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "platform/base/Text.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/analytics/FBManager.h"
#include "sdk/bridges/VorkaPurchaseUtils.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/UIConfirmPanel.h"
#include "ui/core/dialogs/WaitPanels.h"
#include "ui/shop/offers/UIDiscountPackagePanel.h"
#include "ui/shop/offers/UIExclusiveOfferPanel.h"
#include "ui/shop/offers/UIGiftPackPanel.h"

namespace vexa {
namespace {

constexpr const char* kPlatformType = "0";

// Values of a Product row's ProductType.
constexpr int kNonConsumable = 0;
constexpr int kNotInStore = 2;
constexpr int kSubscription = 3;

VorkaPurchaseUtils& Store() {
    return VorkaPurchaseUtils::Instance();
}

void ShowWaitScreen() {
    UIManager::OpenUI<UIBuyWaitPanel>();
}

void CloseWaitScreen() {
    UIManager::HideUI<UIBuyWaitPanel>();
}

// The store knows its own product ids, while the count is kept by Product row id, hence the
// lookup. A product without a row answers 0, in keeping with ActionPayInfo, which cannot count it.
int CreditedOrders(const std::string& storeId) {
    const Record_Product* product = SDKManager::GetRecordProduct(storeId);
    return product ? GlobalData::PayCount(product->ID) : 0;
}

/// Credits a product that no screen is waiting for.
void Replenish(const Record_Product& product) {
    // The awards come from the Product row, as there is no request to take them from.
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(product.Award);
    CommonTools::DispenseAward(awards);
    GlobalData::SendAction(ABReplenishmentData{.addAward = awards, .productId = product.ID});
}

void SendPayOrderId(const BuyProductItem& result) {
    HttpRequestPayOrderID request;
    request.orderId = result.orderId;
    request.originalTransactionId = result.originalTransactionId;
    request.productId = result.productId;
    GlobalData::SendValue(ServerAPI::PayOrderID, request);
}

// A pending or cancelled purchase passes in silence. A status that is none of the four named here
// is only logged, so the player sees just the wait screen close.
void ExplainFailure(int status, const std::string& json) {
    if (status == PurchaseStatus::kNetworkError)
        PayManager::Tell("UI_BuyError_NetError");
    else if (status == PurchaseStatus::kRefused)
        PayManager::Tell("UI_Google_Text2");
    else if (status != PurchaseStatus::kPending && status != PurchaseStatus::kCancelled)
        Log::Error("UseID:{}_____{}", GlobalData::UserId(), json);
}

// A Shop row holds a Product row's id, not the store's, so each is converted before comparing. The
// first match wins.
const Record_Shop* GetRecordShop(const std::string& storeId) {
    for (const Record_Shop* item : TableManager::Rows<Record_Shop>())
        if (CommonTools::GetProductID(item->ProductConfigID) == storeId)
            return item;
    return nullptr;
}

/// Credits a restored product again, unless the player still has any of its items; answers whether it did.
bool RecoverNoConsumption(const Record_Shop& item) {
    const auto* product = TableManager::GetRecord<Record_Product>(item.ProductConfigID);
    const auto isOwned = [](const AwardItem& award) { return GlobalData::isHaveProp(award.propId); };
    // One item still held is enough to refuse the whole product: if it awards two items and the
    // player has one of them, neither is credited.
    if (!product || std::ranges::any_of(CommonTools::AnalysisAward(product->Award), isOwned))
        return false;
    Replenish(*product);
    SDKManager::Instance().SetClearAD();
    return true;
}

} // namespace

bool PayManager::Init() {
    InitData();
    Store().productListReceivedEvent.Add({this, &PayManager::OnGetProductInfos});
    Store().purchaseCompleteEvent.Add({this, &PayManager::OnPayCallBack});
    Store().restoreCompleteEvent.Add({this, &PayManager::onRestoreCompletedTransactions});
    Store().requestNonConsumableProductStatusCompleteEvent.Add(
        {this, &PayManager::onNonConsumableProductStatusWithResult});
    return true;
}

// A row can land in two lists: type 0 goes into the product and non-consumable lists, type 3 into
// the product and subscription lists, type 2 into none. The lists are appended to without being
// cleared, so this is meant to run once.
void PayManager::InitData() {
    for (const Record_Product* product : TableManager::Rows<Record_Product>()) {
        if (product->ProductType != kNotInStore)
            mProductIds.push_back(CommonTools::GetProductID(product));
        if (product->ProductType == kNonConsumable)
            mNonConsumableIds.push_back(CommonTools::GetProductID(product));
        if (product->ProductType == kSubscription)
            mSubscriptionIds.push_back(CommonTools::GetProductID(product));
    }
}

// Each pair of object and method must equal the one added in Init; a handler added there needs its
// removal here.
void PayManager::Fini() {
    Store().productListReceivedEvent.Remove({this, &PayManager::OnGetProductInfos});
    Store().purchaseCompleteEvent.Remove({this, &PayManager::OnPayCallBack});
    Store().restoreCompleteEvent.Remove({this, &PayManager::onRestoreCompletedTransactions});
    Store().requestNonConsumableProductStatusCompleteEvent.Remove(
        {this, &PayManager::onNonConsumableProductStatusWithResult});
}

// Connecting comes before the product and subscription queries, which go to the same store. The
// server's time is asked for separately and may arrive before or after their answers, as
// SubscriptionClock takes both in either order.
void PayManager::LoingPayGame() {
    SendGetUnixTime();

    StoreService::Connection connection;
    connection.url = GameConfig::BaseGameUrl() + "/globalpay/gpPay?protocolVer=";
    connection.gameId = std::to_string(GameConfig::GameId());
    connection.userId = GlobalData::UserId();
    connection.token = GlobalData::UserToken();
    connection.platformType = kPlatformType;
    connection.productIds = ToJsonText(mProductIds);
    // Passed as a function, not a number, so that each call reads the count as it stands then.
    connection.creditedOrders = CreditedOrders;
    Store().InitPurchaseSDK(std::move(connection));
    // The store then refuses a second order of what can be owned only once.
    Store().setNonConsumableProducts(ToJsonText(mNonConsumableIds));

    RequestProducts();
    NonConsumableProductStatusWithResult();
}

void PayManager::SendGetUnixTime() {
    HttpRequestUnixTime request;
    request.callback = {this, &PayManager::GetUnixTimeCallBack};
    mTimeRequestKey = NetworkManager::Instance().SendHttpRequest(ServerAPI::GetUnixTime, request);
}

void PayManager::GetUnixTimeCallBack(bool, const std::string& data, std::int64_t) {
    // Empty or unreadable data leaves the optional empty, and an empty optional is not greater
    // than 0, so the clock then simply gets no server time.
    const auto now = data.empty() ? std::nullopt : CommonTools::Deserialization<std::int64_t>(data);
    if (now > 0)
        mSubscription.SetServerTime(*now);
    // Done whether or not a time was read: the request is finished, and listeners are told that
    // the wait for it is over.
    NetworkManager::Instance().RemoveRequest(mTimeRequestKey);
    SDKManager::Instance().Notify(SDKEvent::GetUnixTimeSuccessed);
}

void PayManager::RequestProducts() {
    Store().requestProducts();
}

void PayManager::OnGetProductInfos(const std::string& json) {
    mConnected = true;
    // An unreadable answer becomes an empty list, which also drops the prices of an earlier one.
    mStoreProducts = CommonTools::Deserialization<std::vector<ProductInfo>>(json).value_or(std::vector<ProductInfo>());
    SDKManager::Instance().Notify(SDKEvent::GetProductInfos);
}

// Each product answer replaces mStoreProducts, so use the result at once and do not keep the
// pointer.
const ProductInfo* PayManager::GetProductInfo(std::string_view storeId) const {
    return FindByKey(mStoreProducts, &ProductInfo::productId, storeId);
}

void PayManager::Tell(const std::string& textKey) {
    UIConfirmPanel::ShowConfirm(CommonTools::FormatLan(textKey));
}

void PayManager::BuyProduct(const PayData& request) {
    // Without a store id nothing is opened or filed, and the callback does not run.
    if (request.mProductId.empty())
        return;
    // Filed before the store is asked, so that the answer finds it. A newer request for the same
    // product replaces the older one, callback included.
    mRequests.insert_or_assign(request.mProductId, request);
    ShowWaitScreen();
    Store().buyProduct(GlobalData::UserId(), kPlatformType, request.mProductId);
}

void PayManager::RestorePurchases() {
    ShowWaitScreen();
    Store().restoreCompletedTransactions(ToJsonText(mNonConsumableIds));
}

void PayManager::OnPayCallBack(const std::string& json) {
    // Closed before the JSON is read, so that even an unreadable answer frees the screen.
    CloseWaitScreen();
    const auto result = CommonTools::Deserialization<BuyProductItem>(json);
    if (!result) {
        Log::Error("购买回调数据错误,data={}", json);
    } else if (PurchaseStatus::IsSuccess(result->status)) {
        CompletePurchase(*result, json);
    } else {
        // The request stays filed after a failure, so an order that is pending now still finds its
        // awards and callback if it succeeds later in this session.
        ExplainFailure(result->status, json);
        AnalyticsThinkingdata::Instance().TrackPayEnd(*result);
    }
}

// Runs for awaited orders and for those the store reports by itself. Delivery comes first and the
// count last, outside the guards, so a failing step cannot skip it. A null product is passed on,
// as Deliver can still credit a waiting request from its own awards.
void PayManager::CompletePurchase(const BuyProductItem& result, const std::string& json) {
    const Record_Product* product = SDKManager::GetRecordProduct(result.productId);
    mConnected = true;
    // Whatever goes wrong in a screen or a report, the order must be counted, or it would be delivered again.
    Guard([&] { AnalyticsThinkingdata::Instance().BeforeDelivery(result); });
    Guard([&] { Deliver(result, product, json); });
    Guard([&] {
        SendPayOrderId(result);
        // Both of these ask whether this is the first purchase, so they come before it is counted.
        AnalyticsThinkingdata::Instance().TrackPayEnd(result);
        if (const ProductInfo* info = GetProductInfo(result.productId))
            SDKManager::Instance().Purchase(*info);
    });
    ActionPayInfo(result, product);
}

void PayManager::ActionPayInfo(const BuyProductItem& result, const Record_Product* product) {
    if (product)
        GlobalData::AddPayProduct(product->ID);
    else
        Log::Error("Record_Product is null,item.productId:{}", result.productId);
}

// Takes one of three ways: a subscription sets its end, an awaited request gets its own awards and
// its callback, and any other known product gets its row's awards and a message. An order from an
// earlier launch takes the third, since mRequests starts empty. With neither a callback nor a row,
// nothing is credited.
void PayManager::Deliver(const BuyProductItem& result, const Record_Product* product, const std::string& json) {
    // A copy, since its callback may start another purchase.
    const auto found = mRequests.find(result.productId);
    const std::optional<PayData> request = found == mRequests.end() ? std::nullopt : std::optional(found->second);
    // A callback whose screen has closed still counts: it differs from none, though calling it does nothing.
    const bool isAwaited = request && request->mCallBack != Action();

    if (product && product->ProductType == kSubscription) {
        // The end is set before anyone is told, so that listeners and the callback already see the
        // new state.
        SetSubscriptionTime(result.expires);
        // What shows the subscription's state, as the top bar, learns of it at once, as after a status answer.
        SDKManager::Instance().Notify(SDKEvent::GetSubScriptionInfos);
        if (isAwaited)
            request->mCallBack();
        if (result.expires.empty() || result.expires == "0")
            Log::Error("订阅成功未返回订阅结束时间：{}", json);
        FBManager::Instance().PayEnd(result);
    } else if (isAwaited) {
        // Credited before the callback runs, so that the callback finds the awards in place.
        CommonTools::DispenseAward(request->mAwards);
        request->mCallBack();
    } else if (product) {
        Replenish(*product);
        Tell("UI_Buy_Success");
        // The offers move on as if their screen had seen the purchase.
        UIDiscountPackageIcon::OnDeliveredLater(product->ID);
        UIGiftPackBase::OnDelivered(product->ID);
        UIExclusiveOfferPanel::OnDelivered(product->ID);
    }
}

SubScriptionType PayManager::GetSubScriptionType(std::string_view storeId) const {
    // GetSubscriptionProductID answers an empty text for a type that is not on sale. Without the
    // check for an empty storeId, such a type would match a product that has no id.
    for (const auto type : {SubScriptionType::Week, SubScriptionType::Month, SubScriptionType::Year})
        if (!storeId.empty() && GetSubscriptionProductID(type) == storeId)
            return type;
    return SubScriptionType::None;
}

// Week is 24, so its store id is looked up through Product row "24" and counts only if InitData
// listed it as a subscription. None has a number too, 23, and is therefore ruled out by name.
std::string PayManager::GetSubscriptionProductID(SubScriptionType type) const {
    const std::string storeId = CommonTools::GetProductID(ConfigIdOf(type));
    return type != SubScriptionType::None && IsSubScriptionProduct(storeId) ? storeId : "";
}

bool PayManager::IsSubScriptionProduct(const std::string& storeId) const {
    return std::ranges::find(mSubscriptionIds, storeId) != mSubscriptionIds.end();
}

void PayManager::SetSubscriptionTime(const std::string& expires) {
    // Text that is no number counts as 0, that is, no subscription. The clock is set first because
    // SetSubscriptionState follows from it.
    mSubscription.SetEnd(text::ParseInt64(expires).value_or(0));
    SDKManager::Instance().SetSubscriptionState();
}

void PayManager::OneSencondOnce() {
    // TakeQueryDue clears its flag when it answers true, so repeated calls send one query for each
    // end that passes.
    if (mSubscription.TakeQueryDue())
        NonConsumableProductStatusWithResult();
}

void PayManager::NonConsumableProductStatusWithResult() {
    // The list is wrapped in a second array: ids a and b are sent as [["a","b"]].
    Store().requestNonConsumableProductStatusWithProductIDs('[' + ToJsonText(mSubscriptionIds) + ']');
}

void PayManager::onNonConsumableProductStatusWithResult(const std::string& json) {
    const auto answer = CommonTools::Deserialization<NoComsumableResult>(json);
    if (!answer)
        Log::Error("查询非消耗品回调数据异常,data={}", json);
    // Only the two definite statuses may change the end. After anything else a known end stands,
    // so a failed query does not take a running subscription away, and no listener is notified.
    if (!answer || (answer->status != QueryStatus::kSubscribed && answer->status != QueryStatus::kNotSubscribed))
        return mSubscription.KeepEnd();

    // Cleared first, so that an answer naming none of our subscriptions ends as no subscription;
    // the loop then sets the end of the first one that matches.
    mSubscription.SetEnd(0);
    if (answer->status == QueryStatus::kSubscribed && answer->result) {
        for (const NoComsumableItem& item : *answer->result) {
            FBManager::Instance().CheckWeekRenewal(item);
            if (IsSubScriptionProduct(item.productId)) {
                SetSubscriptionTime(item.expires);
                break;
            }
        }
    }
    SDKManager::Instance().Notify(SDKEvent::GetSubScriptionInfos);
}

void PayManager::onRestoreCompletedTransactions(const std::string& json) {
    // Whatever the answer, the player is no longer kept waiting, and is told.
    CloseWaitScreen();
    const auto answer = CommonTools::Deserialization<NoComsumableResult>(json);
    if (!answer)
        Log::Error("恢复购买回调数据异常,data={}", json);
    if (!answer || answer->status != QueryStatus::kRestored || !answer->result)
        return Tell("UI_Restore_Failed");

    bool restored = false;
    // The |= calls Restore for each item even after one has succeeded; a short-circuiting || would
    // stop crediting at the first.
    for (const NoComsumableItem& item : *answer->result)
        restored |= Restore(item);
    Tell(restored ? "UI_Restore_Success" : "UI_Restore_Failed");
}

// Answers whether the item brought something back. A subscription always does, whatever its end;
// another product needs a Shop row and must pass RecoverNoConsumption, so one whose items are
// still held answers false.
bool PayManager::Restore(const NoComsumableItem& item) {
    if (IsSubScriptionProduct(item.productId)) {
        SetSubscriptionTime(item.expires);
        SDKManager::Instance().Notify(SDKEvent::GetSubScriptionInfos);
        SDKManager::Instance().Notify(SDKEvent::RestoreCallBack);
        return true;
    }
    const Record_Shop* sold = GetRecordShop(item.productId);
    return sold && RecoverNoConsumption(*sold);
}

} // namespace vexa
