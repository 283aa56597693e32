/*
 * Forwards store calls to StoreService and turns its answers into events. Both ways of connecting
 * meet in Connect, which fills in the billing key and four handlers built by Relay; each handler
 * logs the JSON and raises one event. The only state is mUsedStaticInit, by which InitPurchaseSDK
 * shuts out later initPurchase calls.
 */
#include "sdk/bridges/VorkaPurchaseUtils.h"

#include "sdk/SDKSettings.h"

namespace vexa {
namespace {

constexpr bool kDebugMode = true;

} // namespace

void VorkaPurchaseUtils::InitPurchaseSDK(StoreService::Connection connection) {
    // Logged before the move below, which may leave the strings empty.
    Log::Info("into InitPurchaseSDK url={} userID={} platformType={} productIdJsonArray={} gameID={} scene={}",
              connection.url, connection.userId, connection.platformType, connection.productIds, connection.gameId,
              connection.scene.value_or(""));
    mUsedStaticInit = true;
    setDebug(kDebugMode);
    Connect(std::move(connection));
}

void VorkaPurchaseUtils::initPurchase(StoreService::Connection connection) {
    if (mUsedStaticInit)
        return;
    // A scene counts only through InitPurchaseSDK; here the caller's is dropped.
    connection.scene.reset();
    Connect(std::move(connection));
}

void VorkaPurchaseUtils::setDebug(bool debug) {
    StoreService::Get().SetDebug(debug);
}

void VorkaPurchaseUtils::requestProducts() {
    StoreService::Get().RequestProducts();
}

void VorkaPurchaseUtils::buyProduct(const std::string& userID, const std::string& platformType,
                                    const std::string& productID) {
    StoreService::Get().Buy(userID, platformType, productID);
}

void VorkaPurchaseUtils::requestNonConsumableProductStatusWithProductIDs(const std::string& json) {
    StoreService::Get().QuerySubscriptions(json);
}

void VorkaPurchaseUtils::setNonConsumableProducts(const std::string& json) {
    StoreService::Get().SetNonConsumables(json);
}

void VorkaPurchaseUtils::manageSubscriptions() {
    StoreService::Get().ManageSubscriptions();
}

void VorkaPurchaseUtils::restoreCompletedTransactions(const std::string&) {
    StoreService::Get().Restore();
}

// Overwrites whatever key and handlers the caller set; the other fields, such as creditedOrders,
// pass through.
void VorkaPurchaseUtils::Connect(StoreService::Connection connection) {
    connection.publicKey = SDKSettings::Get().billingPublicKey;
    connection.onProducts = Relay("onGetProductInfos", productListReceivedEvent);
    connection.onPurchase = Relay("onPayCallBack", purchaseCompleteEvent);
    connection.onRestore = Relay("onRestoreProductsWithResult", restoreCompleteEvent);
    connection.onSubscriptions =
        Relay("onRequestNonConsumableProductStatusWithResult", requestNonConsumableProductStatusCompleteEvent);
    StoreService::Get().Connect(std::move(connection));
}

// The handler keeps a reference to the event and the bare message pointer, so both must outlive
// the connection: the events are members of this singleton and the messages are string literals.
StoreService::Answer VorkaPurchaseUtils::Relay(const char* message, const StoreEvent& event) {
    return {this, [message, &event](const std::string& json) {
                Log::Info("{} {}", message, json);
                event(json);
            }};
}

} // namespace vexa
