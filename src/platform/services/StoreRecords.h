#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/JsonFields.h"

// The messages that a store sends. Times are milliseconds since 1970-01-01 UTC, as text.

namespace vexa {

/// One product of the store's list.
struct ProductInfo {
    std::string productId;
    std::string type;
    std::string price; // for showing, with its currency
    double price_amount = 0;
    std::string price_amount_micros;
    std::string price_currency_code;
    std::string title;
    std::string description;

    void Fields(JsonFields& field);
};

/// The result of a purchase.
struct BuyProductItem {
    int status = 0; // a PurchaseStatus
    std::string productId;
    std::string count;
    std::string orderId;
    std::string originalTransactionId;
    std::string userId;
    int isSandBox = 0;
    std::string message;
    std::string expires; // subscriptions only

    void Fields(JsonFields& field);
};

/// A subscription, or a product that is kept for good.
struct NoComsumableItem {
    std::string originalTransactionId;
    std::string orderId;
    std::string productId;
    std::string expires;

    void Fields(JsonFields& field);
};

/// The answer to a subscription query or a restore.
struct NoComsumableResult {
    std::string status; // a QueryStatus
    std::optional<std::vector<NoComsumableItem>> result;
    std::string message;
    int isSandBox = 0;
    std::string userId;

    void Fields(JsonFields& field);
};

} // namespace vexa
