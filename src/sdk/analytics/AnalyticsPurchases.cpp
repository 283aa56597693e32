// The reports of AnalyticsThinkingdata about purchases and subscriptions.
#include "config/CommonTools.h"
#include "config/TypeExtend.h"
#include "config/rows/ShopRows.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/bank/Activity_PigRank.h"
#include "platform/services/StoreService.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa {
namespace {

// The numbers are the states in the subscription reports: Trial is 1, so Bought is 2 and Renewed
// 3. A new state belongs at the end, or the existing numbers shift.
enum class SubscribeState { Trial = 1, Bought, Renewed };

/// How a purchase ended, as the reports number it.
int ActionOf(int status) {
    // Bought becomes 2 and cancelled 1; a status other than these goes out under its own number.
    return status == PurchaseStatus::kBought ? 2 : status == PurchaseStatus::kCancelled ? 1 : status;
}

// Finds "bank" anywhere in the id, in lower case only. BeforeDelivery and TrackPayEnd both ask
// here, so the bank is noted for the same products that are later reported.
bool IsBankProduct(const std::string& storeId) {
    return storeId.find("bank") != std::string::npos;
}

/// What the player has spent so far, at today's prices.
double TotalSpent() {
    // Counts what the record holds, so the purchase being reported is not in it yet. A product
    // priced 2.5 and bought 3 times contributes 7.5.
    double total = 0;
    for (const PayProductItem& bought : GlobalData::Record().PayProducts)
        total += SDKManager::Instance().GetPriceValue(CommonTools::GetProductID(bought.id)) * bought.count;
    return total;
}

void SetPayProperties(const Record_Product& product) {
    SDKManager& sdk = SDKManager::Instance();
    sdk.UserSet({{"lastpay", CommonTools::ConversionTimeStamp(CommonTools::ServerNow())}});
    if (SDKManager::FirstPay()) {
        sdk.UserSetOnce({{"firstpaylevel", GlobalData::CurrentLevel()}});
        sdk.UserSetOnce({{"firstpayitem", product.ID}});
    }
    // The new price is added by hand because the record does not count this purchase yet: 7.5
    // spent before and a price of 2.5 in USD give "USD10". The 15 significant digits hide binary
    // rounding noise, so 0.1 + 0.2 prints as 0.3. Without store information the property keeps its
    // former value.
    if (const ProductInfo* info = sdk.GetProductInfo(CommonTools::GetProductID(&product)))
        sdk.UserSet(
            {{"sumpay", fmt::format("{}{:.15g}", info->price_currency_code, TotalSpent() + info->price_amount)}});
}

void TrackPayIAP(const Record_Product& product, const BuyProductItem& result) {
    AnalyticsEvent event("qd_iap");
    event.Add("iap_id", product.TrackType).AddFlag("first_pay", SDKManager::FirstPay());
    event.AddFlag("first_payid", SDKManager::FirstBuyItem(product.ID)).AddTopLevel();
    event.Add("test", result.isSandBox).Add("action", ActionOf(result.status)).Send();
}

void TrackShopNew(const Record_Product& product, const BuyProductItem& result) {
    const GameInfo& place = GlobalData::GetGameInfo();
    AnalyticsEvent event("qd_shopnew");
    event.Add("shop_name", product.TrackType).AddFlag("first_pay", SDKManager::FirstPay()).AddTopLevel();
    event.Add("levelin_if", place.scene).Add("level_name", place.current_level);
    event.Add("action", ActionOf(result.status)).Send();
}

void TrackSubscribe(SubScriptionType type, SubscribeState state, bool firstPay) {
    AnalyticsEvent event("qd_subscribe");
    // The id is the distance from None, so a type one above None is reported as 1.
    event.Add("subscribe_id", static_cast<int>(type) - static_cast<int>(SubScriptionType::None));
    // Here a first payment is 1 and a later one 2, not a flag as in the purchase events.
    event.Add("state", state).Add("firsttime", firstPay ? 1 : 2).AddTopLevel().Send();
}

} // namespace

void AnalyticsThinkingdata::TrackPayEnd(const BuyProductItem& result) {
    const Record_Product* product = SDKManager::GetRecordProduct(result.productId);
    if (!product)
        return Log::Error("Record_Product is null,item.productId:{}", result.productId);

    // Only a success changes the player's properties, while the events below go out for failed and
    // cancelled purchases too.
    if (PurchaseStatus::IsSuccess(result.status)) {
        SetUserPay(true);
        SetPayProperties(*product);
    }
    // Each report has its own try block, so an exception in one is logged and the next still runs.
    const auto report = [](const char* failure, auto send) {
        try {
            send();
        } catch (const std::exception&) {
            Log::Error("{}", failure);
        }
    };
    report("TrackPayIAP Error!", [&] { TrackPayIAP(*product, result); });
    report("TrackShopNew Error!", [&] { TrackShopNew(*product, result); });
    if (IsBankProduct(result.productId))
        report("TrackPigBankData Error!", [&] { TrackPigBankData(result); });
}

void AnalyticsThinkingdata::BeforeDelivery(const BuyProductItem& result) {
    // Assigned on every call, so a purchase of something else clears an older note instead of
    // leaving it for a later bank report.
    mBankPurchase = IsBankProduct(result.productId) ? BankNow() : std::nullopt;
}

std::optional<AnalyticsThinkingdata::BankPurchase> AnalyticsThinkingdata::BankNow() const {
    const auto* bank = ActivityManager::GetActivity<Activity_PigRank>();
    if (!bank)
        return std::nullopt;
    // These values stand when no band has been reached: round 0 and band "0", but still the coins
    // the bank would pay.
    BankPurchase purchase{.round = 0, .band = "0", .coins = bank->BuyCoin()};
    // The ID is searched for together with its quotation marks, so band 1 is not found in a row
    // that lists only "10".
    if (const Confige_PigRank* band = bank->CollectStep()) {
        purchase.band = band->ID;
        // The round is the last running one that offers this band.
        if (const auto* rows = GlobalData::GetActivityData(Activity_PigRank::kId))
            for (const ActivityData& row : *rows)
                if (CommonTools::CheckInTime(TypeExtend::ToInt64(row.openTime), TypeExtend::ToInt64(row.closeTime)) &&
                    row.confige.find(fmt::format("\"{}\"", band->ID)) != std::string::npos)
                    purchase.round = TypeExtend::ToInt(row.openNum);
    }
    return purchase;
}

void AnalyticsThinkingdata::TrackPigBankData(const BuyProductItem& result) {
    // A delivered purchase has emptied the bank by now, so it is reported as it was before.
    std::optional<BankPurchase> bank = std::exchange(mBankPurchase, std::nullopt);
    // No note was taken if BeforeDelivery did not run for this purchase, so the bank is read as it
    // stands.
    if (!bank)
        bank = BankNow();
    AnalyticsEvent event("qd_bank_pay");
    // With neither a note nor a running bank activity, the event is still sent, but without these
    // fields.
    if (bank) {
        event.Add("bank_id", bank->round).Add("bank_name", bank->band).AddFlag("first_pay", SDKManager::FirstPay());
        event.Add("coin_num", bank->coins).AddTopLevel().Add("action", ActionOf(result.status));
    }
    event.Send();
}

void AnalyticsThinkingdata::SetUserPay(bool paid) {
    SDKManager::Instance().UserSet({{"userpay", paid}});
}

void AnalyticsThinkingdata::AnalyticsIOSSubscriptionPay(SubScriptionType type, bool firstPay, bool pressedBuy) {
    // The player's own press gives state 2; a renewal found without one, as by
    // FBManager::CheckWeekRenewal, gives 3.
    TrackSubscribe(type, pressedBuy ? SubscribeState::Bought : SubscribeState::Renewed, firstPay);
}

void AnalyticsThinkingdata::AnalyticsSubscriptionTrail() {
    TrackSubscribe(SubScriptionType::Week, SubscribeState::Trial, false);
}

} // namespace vexa
