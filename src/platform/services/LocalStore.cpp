#include "platform/services/LocalStore.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceDialog.h"

namespace vexa {
namespace {

constexpr const char* kOrdersKey = "store.orders";
constexpr std::int64_t kMillisPerDay = 86'400'000;
constexpr int kCentsPerDollar = 100;
constexpr std::int64_t kMicrosPerCent = 10'000;

/// A list that cannot be read is logged and counts as empty, since every request must be answered.
template <class Item>
std::vector<Item> ReadList(std::string_view json) {
    std::vector<Item> items;
    Guard([&] { items = FromJsonText<std::vector<Item>>(json); });
    return items;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void LocalStore::Product::Fields(JsonFields& field) {
    field("id", id)("cents", cents)("days", days);
}

ProductInfo LocalStore::Product::Describe() const {
    return {.productId = id,
            .type = days > 0 ? "subs" : "inapp",
            .price = fmt::format("${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar),
            .price_amount = static_cast<double>(cents) / kCentsPerDollar,
            .price_amount_micros = std::to_string(cents * kMicrosPerCent),
            .price_currency_code = "USD",
            .title = id,
            .description = {}};
}

void LocalStore::Order::Fields(JsonFields& field) {
    field("id", id)("userId", userId)("productId", productId)("number", number)("expires", expires)("renews", renews);
}

void LocalStore::Connect(Connection connection) {
    mConnection = std::move(connection);
    mCatalogue = ReadList<Product>(AssetLibrary::Get().Read("Services/StoreCatalogue.asset").value_or(""));
    mOrders = ReadList<Order>(Prefs::GetString(kOrdersKey, "[]"));
    mDeliveryDue = true;
}

void LocalStore::RequestProducts() {
    std::vector<ProductInfo> products;
    for (const std::string& id : ReadList<std::string>(mConnection.productIds))
        if (const Product* product = FindProduct(id))
            products.push_back(product->Describe());
    // As a store does, it reports what was paid for but never credited once the game knows its prices, which the
    // game's reports of each order need.
    Scheduler::After(0, {this, [this, answer = mConnection.onProducts, json = ToJsonText(products)] {
                             answer(json);
                             if (std::exchange(mDeliveryDue, false))
                                 DeliverInterruptedOrders();
                         }});
}

void LocalStore::Buy(const std::string& userId, const std::string&, const std::string& productId) {
    Scheduler::After(0, {this, [this, userId, productId] {
                             if (userId == mConnection.userId)
                                 Ask(productId);
                             else
                                 Conclude(productId, PurchaseStatus::kRefused);
                         }});
}

void LocalStore::QuerySubscriptions(const std::string& productIds) {
    RenewSubscription();
    std::vector<NoComsumableItem> running;
    for (const auto& ids : ReadList<std::vector<std::string>>(productIds))
        for (const Order& order : OrdersOfPlayer())
            if (order.expires > Time::UtcMillis() && Contains(ids, order.productId))
                running.push_back({order.id, order.id, order.productId, std::to_string(order.expires)});
    // Each subscription starts where the one before it ends, so the newest runs longest.
    std::ranges::reverse(running);

    NoComsumableResult answer;
    answer.status = running.empty() ? QueryStatus::kNotSubscribed : QueryStatus::kSubscribed;
    answer.result = std::move(running);
    answer.isSandBox = 1;
    answer.userId = mConnection.userId;
    AnswerLater(mConnection.onSubscriptions, ToJsonText(answer));
}

void LocalStore::SetNonConsumables(const std::string& productIds) {
    mNonConsumables = ReadList<std::string>(productIds);
}

void LocalStore::Restore() {
    RenewSubscription();
    std::vector<NoComsumableItem> owned;
    const Order* subscription = nullptr;
    for (const Order& order : mOrders) {
        if (order.userId != mConnection.userId)
            continue;
        const Product* product = FindProduct(order.productId);
        if (product && product->days > 0 && order.expires > Time::UtcMillis() &&
            (!subscription || order.expires > subscription->expires))
            subscription = &order;
        const auto isListed = [&order](const NoComsumableItem& item) { return item.productId == order.productId; };
        if (Contains(mNonConsumables, order.productId) && std::ranges::none_of(owned, isListed))
            owned.push_back({order.id, order.id, order.productId, "0"});
    }
    if (subscription)
        owned.push_back(
            {subscription->id, subscription->id, subscription->productId, std::to_string(subscription->expires)});

    NoComsumableResult answer;
    answer.status = QueryStatus::kRestored;
    answer.result = std::move(owned);
    answer.isSandBox = 1;
    answer.userId = mConnection.userId;
    AnswerLater(mConnection.onRestore, ToJsonText(answer));
}

void LocalStore::ManageSubscriptions() {
    RenewSubscription();
    Order* latest = LatestSubscription();
    if (!latest || latest->expires <= Time::UtcMillis() || !latest->renews)
        return ServiceDialog::Show("Services/SubscriptionEnds", {this, [](bool) {}});
    ServiceDialog::Show("Services/SubscriptionSheet", {this, [this](bool cancel) {
                                                           if (!cancel)
                                                               return;
                                                           for (Order& order : mOrders)
                                                               if (order.userId == mConnection.userId)
                                                                   order.renews = false;
                                                           SaveOrders();
                                                       }});
}

LocalStore::Order* LocalStore::LatestSubscription() {
    Order* latest = nullptr;
    for (Order& order : mOrders) {
        const Product* product = FindProduct(order.productId);
        if (order.userId == mConnection.userId && product && product->days > 0 &&
            (!latest || order.expires > latest->expires))
            latest = &order;
    }
    return latest;
}

void LocalStore::RenewSubscription() {
    Order* latest = LatestSubscription();
    if (!latest || !latest->renews || latest->expires > Time::UtcMillis())
        return;
    const std::int64_t period = FindProduct(latest->productId)->days * kMillisPerDay;
    while (latest->expires <= Time::UtcMillis())
        latest->expires += period;
    SaveOrders();
}

void LocalStore::SaveOrders() {
    Prefs::SetString(kOrdersKey, ToJsonText(mOrders));
    // A real store has the order on its servers before it answers; this one has it on disk, or a game killed at once
    // would lose an order it was told had been taken.
    if (!Prefs::Flush())
        Log::Error("Store: the orders could not be written");
}

void LocalStore::OpenRatingPage() {
    ServiceDialog::Show("Services/RatingPage", {this, [](bool) {}});
}

const LocalStore::Product* LocalStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(mCatalogue, id, &Product::id);
    return found == mCatalogue.end() ? nullptr : &*found;
}

std::vector<LocalStore::Order> LocalStore::OrdersOfPlayer() const {
    std::vector<Order> orders = mOrders;
    std::erase_if(orders, [this](const Order& order) { return order.userId != mConnection.userId; });
    return orders;
}

void LocalStore::Ask(const std::string& productId) {
    const Product* product = FindProduct(productId);
    if (!product || (Contains(mNonConsumables, productId) && mConnection.creditedOrders(productId) > 0))
        return Conclude(productId, PurchaseStatus::kRefused);
    if (mScripted)
        return Conclude(productId, *mScripted);

    const auto conclude = [this, productId](bool buy) {
        Conclude(productId, buy ? PurchaseStatus::kBought : PurchaseStatus::kCancelled);
    };
    ServiceDialog::Show("Services/StoreSheet", {this, conclude}, product->Describe().price);
}

void LocalStore::Conclude(const std::string& productId, int status) {
    if (PurchaseStatus::IsSuccess(status))
        return Report(PlaceOrder(*FindProduct(productId)), status);
    Report({.id = {}, .userId = mConnection.userId, .productId = productId}, status);
}

LocalStore::Order LocalStore::PlaceOrder(const Product& product) {
    int lastNumber = mConnection.creditedOrders(product.id);
    std::int64_t start = Time::UtcMillis();
    for (const Order& earlier : OrdersOfPlayer()) {
        if (earlier.productId == product.id)
            lastNumber = std::max(lastNumber, earlier.number);
        start = std::max(start, earlier.expires);
    }
    mOrders.push_back({.id = fmt::format("demo-{}-{}", Time::UtcMillis(), mOrders.size() + 1),
                       .userId = mConnection.userId,
                       .productId = product.id,
                       .number = lastNumber + 1,
                       .expires = product.days > 0 ? start + product.days * kMillisPerDay : 0});
    SaveOrders();
    return mOrders.back();
}

void LocalStore::DeliverInterruptedOrders() {
    for (const Order& order : OrdersOfPlayer())
        if (FindProduct(order.productId) && order.number > mConnection.creditedOrders(order.productId))
            Report(order, PurchaseStatus::kBoughtEarlier);
}

void LocalStore::Report(const Order& order, int status) const {
    if (mDebug)
        Log::Info("Store: {} ends with status {}", order.productId, status);
    mConnection.onPurchase(ToJsonText(BuyProductItem{.status = status,
                                                     .productId = order.productId,
                                                     .count = "1",
                                                     .orderId = order.id,
                                                     .originalTransactionId = order.id,
                                                     .userId = order.userId,
                                                     .isSandBox = 1,
                                                     .message = {},
                                                     .expires = std::to_string(order.expires)}));
}

void LocalStore::AnswerLater(const Answer& answer, std::string json) {
    Scheduler::After(0, {this, [answer, json = std::move(json)] { answer(json); }});
}

} // namespace vexa
