#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Delegate.h"

namespace vexa {

/// The status of a purchase result. Stores may report others.
struct PurchaseStatus {
    static constexpr int kBought = 100;
    static constexpr int kBoughtEarlier = 101; // the result of an order that was interrupted
    static constexpr int kPending = 102;
    static constexpr int kNetworkError = 201;
    static constexpr int kCancelled = 204;
    static constexpr int kRefused = 903;

    static constexpr bool IsSuccess(int status) { return status == kBought || status == kBoughtEarlier; }
};

/// The status of the answer to a subscription query or a restore.
struct QueryStatus {
    static constexpr const char* kRestored = "300";
    static constexpr const char* kSubscribed = "400";
    static constexpr const char* kNotSubscribed = "401";
};

/// Sells products and subscriptions. Every request is answered, with JSON and in a later frame.
class StoreService {
public:
    using Answer = Delegate<void(const std::string& json)>;

    struct Connection {
        std::string publicKey;
        std::string url; // where a store that takes money has its receipts checked
        std::string gameId;
        std::string userId;
        std::string platformType;
        std::string productIds; // a JSON list
        std::string token;
        std::optional<std::string> scene;

        Answer onProducts;
        Answer onPurchase;
        Answer onRestore;
        Answer onSubscriptions;

        /// How many orders of a product the player's saved data has been credited with. The game acknowledges
        /// nothing else, so an order is delivered by the very write that credits it.
        std::function<int(const std::string& productId)> creditedOrders;
    };

    static StoreService& Get();
    virtual ~StoreService() = default;

    virtual bool IsAvailable() const = 0;
    virtual void SetDebug(bool debug) = 0;
    /// Also reports the orders that were paid for but never credited, once it has answered the first product list.
    virtual void Connect(Connection connection) = 0;
    virtual void RequestProducts() = 0;
    virtual void Buy(const std::string& userId, const std::string& platformType, const std::string& productId) = 0;
    /// Takes a JSON list that holds one list of product ids.
    virtual void QuerySubscriptions(const std::string& productIds) = 0;
    /// Takes a JSON list of the products that can be bought only once.
    virtual void SetNonConsumables(const std::string& productIds) = 0;
    /// Answers, with status "300", what the player owns: each product that can be bought only once, and the
    /// subscription that runs longest.
    virtual void Restore() = 0;
    /// Shows the store's own sheet of the player's subscription, where its renewal can be cancelled.
    virtual void ManageSubscriptions() = 0;
    /// Shows the game's page in the store, where the player can rate it.
    virtual void OpenRatingPage() = 0;
};

} // namespace vexa
