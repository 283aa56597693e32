#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/StoreRecords.h"
#include "platform/services/StoreService.h"

namespace vexa {

/// A store that charges nothing. It asks with a sheet that says so, and keeps its orders in the key-value store.
/// The player's latest subscription renews at the end of each period, free, until its sheet cancels the renewal.
class LocalStore final : public StoreService, public Trackable {
public:
    bool IsAvailable() const override { return mAvailable; }
    void SetDebug(bool debug) override { mDebug = debug; }
    void Connect(Connection connection) override;
    void RequestProducts() override;
    void Buy(const std::string& userId, const std::string& platformType, const std::string& productId) override;
    void QuerySubscriptions(const std::string& productIds) override;
    void SetNonConsumables(const std::string& productIds) override;
    void Restore() override;
    void ManageSubscriptions() override;
    /// There is no page to rate the game on: a notice says so, and thanks the player.
    void OpenRatingPage() override;

    /// Ends every purchase with that PurchaseStatus, without the sheet; none asks the player again.
    void Script(std::optional<int> status) { mScripted = status; }
    void SetAvailable(bool available) { mAvailable = available; }

private:
    struct Product {
        std::string id;
        int cents = 0;
        int days = 0; // how long it runs, for a subscription

        void Fields(JsonFields& field);
        ProductInfo Describe() const;
    };

    struct Order {
        std::string id;
        std::string userId;
        std::string productId;
        int number = 0; // it is credited once the player's count of this product has reached this
        std::int64_t expires = 0;
        bool renews = true; // for a subscription

        void Fields(JsonFields& field);
    };

    const Product* FindProduct(const std::string& id) const;
    std::vector<Order> OrdersOfPlayer() const;
    void Ask(const std::string& productId);
    void Conclude(const std::string& productId, int status);
    Order PlaceOrder(const Product& product);
    void DeliverInterruptedOrders();
    /// The player's subscription that ends last, if any.
    Order* LatestSubscription();
    /// Renews that subscription for each period that has ended, unless its renewal was cancelled.
    void RenewSubscription();
    void SaveOrders();
    void Report(const Order& order, int status) const;
    void AnswerLater(const Answer& answer, std::string json);

    Connection mConnection;
    std::vector<Product> mCatalogue;
    std::vector<Order> mOrders;
    std::vector<std::string> mNonConsumables;
    std::optional<int> mScripted;
    bool mAvailable = true;
    bool mDeliveryDue = false; // orders wait for the first product list after connecting
    bool mDebug = false;
};

} // namespace vexa
