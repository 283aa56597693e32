#include "platform/services/StoreRecords.h"

namespace vexa {

void ProductInfo::Fields(JsonFields& field) {
    field("productId", productId)("type", type)("price", price)("price_amount", price_amount);
    field("price_amount_micros", price_amount_micros)("price_currency_code", price_currency_code);
    field("title", title)("description", description);
}

void BuyProductItem::Fields(JsonFields& field) {
    field("status", status)("productId", productId)("count", count)("orderId", orderId);
    field("originalTransactionId", originalTransactionId)("userId", userId)("isSandBox", isSandBox);
    field("message", message)("expires", expires);
}

void NoComsumableItem::Fields(JsonFields& field) {
    field("originalTransactionId", originalTransactionId)("orderId", orderId);
    field("productId", productId)("expires", expires);
}

void NoComsumableResult::Fields(JsonFields& field) {
    field("status", status)("result", result)("message", message)("isSandBox", isSandBox)("userId", userId);
}

} // namespace vexa
