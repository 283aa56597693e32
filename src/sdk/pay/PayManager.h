#pragma once

#include <map>

#include "platform/services/StoreRecords.h"
#include "sdk/ISDK.h"
#include "sdk/pay/PayData.h"
#include "sdk/pay/SubscriptionClock.h"

namespace vexa {

struct Record_Product;

/// Runs purchases behind a wait screen, credits what the store reports as paid, and keeps the store's prices and the
/// state of the subscription. Screens reach it through SDKManager.
///
/// Crediting an order and counting it in the record's PayProducts happen in one frame, and so in one save. The store
/// reports an order again until that count includes it, which is what makes every order pay exactly once.
class PayManager final : public ISDK {
public:
    bool Init() override;
    void Fini() override;

    /// Connects the store and asks for the server's time, the prices and the subscription.
    void LoingPayGame();
    /// Whether the store has been heard from.
    bool InitPay() const { return mConnected; }
    void RequestProducts();
    void BuyProduct(const PayData& request);
    /// Asks the store what the player owns, behind the wait screen.
    void RestorePurchases();
    void OneSencondOnce();

    const ProductInfo* GetProductInfo(std::string_view storeId) const;
    const SubscriptionClock& Subscription() const { return mSubscription; }
    SubScriptionType GetSubScriptionType(std::string_view storeId) const;
    std::string GetSubscriptionProductID(SubScriptionType type) const;

    /// Shows the text of that key in the confirm dialog.
    static void Tell(const std::string& textKey);

private:
    /// The store ids of the products, the subscriptions and what can be owned only once.
    void InitData();
    void SendGetUnixTime();
    void GetUnixTimeCallBack(bool success, const std::string& data, std::int64_t serverTime);
    void NonConsumableProductStatusWithResult();

    void OnGetProductInfos(const std::string& json);
    void OnPayCallBack(const std::string& json);
    void onNonConsumableProductStatusWithResult(const std::string& json);
    void onRestoreCompletedTransactions(const std::string& json);

    void CompletePurchase(const BuyProductItem& result, const std::string& json);
    void Deliver(const BuyProductItem& result, const Record_Product* product, const std::string& json);
    /// Counts the order in the record, which is what keeps the store from reporting it again.
    void ActionPayInfo(const BuyProductItem& result, const Record_Product* product);
    void SetSubscriptionTime(const std::string& expires);
    bool IsSubScriptionProduct(const std::string& storeId) const;
    bool Restore(const NoComsumableItem& item);

    std::vector<std::string> mProductIds;
    std::vector<std::string> mSubscriptionIds;
    /// What can be bought only once, and is restored.
    std::vector<std::string> mNonConsumableIds;
    std::vector<ProductInfo> mStoreProducts;
    /// The latest request for each product. It stays after its result.
    std::map<std::string, PayData> mRequests;
    SubscriptionClock mSubscription;
    std::string mTimeRequestKey;
    bool mConnected = false;
};

} // namespace vexa
