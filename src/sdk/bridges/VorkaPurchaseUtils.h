#pragma once

#include <optional>
#include <string>

#include "framework/Singleton.h"
#include "platform/services/StoreService.h"

namespace vexa {

/// The game's end of the store: it passes requests on, and raises the store's JSON answers, unread, as events.
class VorkaPurchaseUtils : public Singleton<VorkaPurchaseUtils> {
public:
    using StoreEvent = Event<const std::string&>;

    StoreEvent productListReceivedEvent;
    StoreEvent purchaseCompleteEvent;
    StoreEvent restoreCompleteEvent;
    StoreEvent requestNonConsumableProductStatusCompleteEvent;

    /// Connects, or connects again. The bridge adds the billing key and its own answer handlers.
    void InitPurchaseSDK(StoreService::Connection connection);
    /// Like InitPurchaseSDK, but only when that has never been called.
    void initPurchase(StoreService::Connection connection);
    void setDebug(bool debug);

    /// Asks for the products that were named when connecting.
    void requestProducts();
    void buyProduct(const std::string& userID, const std::string& platformType, const std::string& productID);
    void requestNonConsumableProductStatusWithProductIDs(const std::string& json);
    void setNonConsumableProducts(const std::string& json);
    /// Shows the store's sheet of the player's subscription, where its renewal can be cancelled.
    void manageSubscriptions();

    /// Asks the store what the player owns; it answers with restoreCompleteEvent.
    void restoreCompletedTransactions(const std::string& json);
    /// The store reports unfinished orders by itself whenever it connects, so there is nothing to ask for.
    void remedyTransaction() {}

private:
    friend class Singleton<VorkaPurchaseUtils>;
    VorkaPurchaseUtils() = default;

    void Connect(StoreService::Connection connection);
    StoreService::Answer Relay(const char* message, const StoreEvent& event);

    bool mUsedStaticInit = false;
};

} // namespace vexa
