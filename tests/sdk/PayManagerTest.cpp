/*
 * Checks purchases from the buy call to the saved record, with a local store in place of the real
 * one: what is credited, what the player is told and what is reported. The fixture logs in and
 * sets the store to answer purchases as bought, and a test then buys through the SDK manager or
 * feeds raw answers to the purchase bridge. Much of it turns on one rule, that an order is
 * credited exactly once, also after a reload, a second login or a restore. The last test covers
 * the subscription clock alone.
 */
#include "config/CommonTools.h"
#include "events/ActivityManager.h"
#include "events/bank/Activity_PigRank.h"
#include "events/offers/Activity_ExclusiveOffer.h"
#include "platform/services/LocalStore.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerListener.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/bridges/VorkaPurchaseUtils.h"
#include "support/PlayerTest.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

// These are config IDs from the product table; the bridge wants the store's product ID, which
// CommonTools::GetProductID looks up.
constexpr const char* kPack = "12";
constexpr const char* kExclusiveOffer = "16";
constexpr double kWeek = 7 * 86'400;

class PayManagerTest : public PlayerTest {
protected:
    PayManagerTest() {
        SceneObject::Create("UIRoot");
        AddModule(UIManager::Instance());
        GlobalData::SetUserId("player");
        // Purchases now complete without a press on the store sheet. The login comes after this
        // and after the user ID is set, and Forget then drops its records so that tests see only
        // their own.
        store.Script(PurchaseStatus::kBought);
        Connect();
        Forget();
    }

    void Connect() {
        sdk.PayLogin();
        RunFrames(2);
    }

    void Buy(const std::string& configId, Action callback) {
        // The award of 7 coins travels with the request, so tests on this path expect 7 whatever
        // the product table lists. A subscription is the exception and credits no coins.
        sdk.BuyProduct(PayData(configId, {{PropId::Coin, 7}}, std::move(callback)));
        RunFrames(2);
    }

    static SceneObject& Part(const char* screen, const char* name) {
        return *Ref(Ref(UIManager::UIRoot()->FindDescendant(screen))->FindDescendant(name));
    }

    /// Closes the confirm dialog and answers what it said; empty when it was not shown.
    static std::string TakeNotice() {
        if (!UIManager::IsPanelShow("UIConfirmPanel"))
            return "";
        const std::string notice = Part("UIConfirmPanel", "message").Get<Label>()->Text();
        UIManager::HideUI("UIConfirmPanel");
        return notice;
    }

    SDKManager& sdk = SDKManager::Instance();
    VorkaPurchaseUtils& bridge = VorkaPurchaseUtils::Instance();
    LocalStore& store = Engine::Service<LocalStore>();
};

TEST_F(PayManagerTest, TheStoreSellsEveryProductAndEachHasAnAwardOrIsASubscription) {
    for (const Record_Product* product : TableManager::Rows<Record_Product>()) {
        EXPECT_GT(sdk.GetPriceValue(product->GP_ProductID), 0) << product->ID;
        EXPECT_EQ(SDKManager::GetRecordProduct(product->GP_ProductID), product);
        EXPECT_EQ(product->Award.empty(), sdk.GetSubScriptionType(product->GP_ProductID) != SubScriptionType::None);
    }
}

TEST_F(PayManagerTest, APurchaseIsCreditedBeforeItsCallbackAndReportedAsTheFirst) {
    int coinsAtCallback = 0;
    Buy(kPack, [&] { coinsAtCallback = GlobalData::Coins(); });

    EXPECT_EQ(coinsAtCallback, 7);
    EXPECT_EQ(Names("request"), "savePayOrderID");
    EXPECT_EQ(Names("action"), "PayProduct");
    EXPECT_EQ(Bodies("analytics", "qd_iap"),
              R"({"iap_id":12,"first_pay":1,"first_payid":1,"top_level":1,"test":1,"action":2})");
    EXPECT_NE(Bodies("analytics", "af_purchase"), "");
}

TEST_F(PayManagerTest, TheSheetShowsThePriceAndTheGameWaitsForItsAnswer) {
    store.Script(std::nullopt);
    // Without a scripted status the purchase stays open until a button is pressed. Declining comes
    // first, so the balance is still 0 when the second round brings it to 7.
    for (const auto& [button, coins] : {std::pair{"decline", 0}, {"accept", 7}}) {
        Buy(kPack, [] {});
        EXPECT_TRUE(UIManager::IsPanelShow("UIBuyWaitPanel"));
        EXPECT_EQ(Part("StoreSheet", "detail").Get<Label>()->Text(), sdk.GetPriceFromConfigID(kPack));

        SceneObject& pressed = Part("StoreSheet", button);
        PointerListener::Of(pressed).Clicked(pressed);
        RunFrames();
        EXPECT_FALSE(UIManager::IsPanelShow("UIBuyWaitPanel"));
        EXPECT_EQ(GlobalData::Coins(), coins);
    }
}

TEST_F(PayManagerTest, AFailedPurchaseCreditsNothingAndIsExplainedWhenThatHelps) {
    const std::pair<int, const char*> failures[] = {
        {102, ""}, {204, ""}, {555, ""}, {201, "UI_BuyError_NetError"}, {903, "UI_Google_Text2"}};
    for (const auto& [status, textKey] : failures) {
        store.Script(status);
        Buy(kPack, [] { FAIL(); });
        EXPECT_EQ(TakeNotice(), CommonTools::FormatLan(textKey)) << status;
    }
    store.SetAvailable(false);
    Buy(kPack, [] { FAIL(); });
    EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Google_Text1"));

    EXPECT_FALSE(UIManager::IsPanelShow("UIBuyWaitPanel"));
    EXPECT_EQ(GlobalData::Coins(), 0);
    EXPECT_EQ(Names("action") + Names("request"), "");
}

TEST_F(PayManagerTest, APurchaseIsCreditedOnceThoughItsScreenIsGoneOrFails) {
    Action orphaned;
    {
        // The callback is tied to a screen that ends with this block, so the purchase finds it
        // gone: the FAIL must not run, yet the coins are credited.
        const Trackable screen;
        orphaned = {&screen, [] { FAIL(); }};
    }
    Buy(kPack, orphaned);
    Buy(kPack, [] { throw std::runtime_error("a broken screen"); });
    // Another login must not hand out either order again: 7 + 7 = 14 and a pay count of 2.
    Connect();
    EXPECT_EQ(GlobalData::Coins(), 14);
    EXPECT_EQ(GlobalData::PayCount(kPack), 2);
}

TEST_F(PayManagerTest, AProductMissingFromTheTablesIsStillDeliveredToItsScreenAndReported) {
    PayData request(kPack, {}, nullptr);
    bool called = false;
    request.SetData("qd_unknown", {{PropId::Coin, 7}}, [&] { called = true; });
    sdk.BuyProduct(request);
    RunFrames(2);
    Forget();
    // The answer is fed in by hand. The awards and callback come from the request still held since
    // BuyProduct, as the tables have nothing to offer.
    bridge.purchaseCompleteEvent(R"({"status":100,"productId":"qd_unknown","orderId":"o1"})");
    EXPECT_TRUE(called);
    EXPECT_EQ(GlobalData::Coins(), 7);
    EXPECT_EQ(Names("request"), "savePayOrderID");
    EXPECT_NE(std::ranges::find(log.errors, "Record_Product is null,item.productId:qd_unknown"), log.errors.end());
}

TEST_F(PayManagerTest, ACoinBankPurchaseIsReportedWithTheCoinsItHeld) {
    AddModule(ActivityManager::Instance());
    GlobalData::SaveActivityData({ActivityData{.id = 1,
                                               .activityId = "bank",
                                               .openTime = "0",
                                               .closeTime = "99999999999999",
                                               .confige = R"([{"ID":"7","productId":"18","openLevel":1,)"
                                                          R"("minCoin":10,"maxCoin":500}])",
                                               .openNum = "3"}});
    // The step names the bank row with ID 7, which is reported as bank_name, while bank_id 3 comes
    // from openNum.
    GlobalData::UpdateUserData(UserMainKey::Activity, UserData{UserDataKey::PigRankStep, "7"});
    GlobalData::UpdateUserData(UserMainKey::Activity, UserData{UserDataKey::PigCollectCoin, "640"});
    ActivityManager::DataChange();
    auto* bank = ActivityManager::GetActivity<Activity_PigRank>();
    ASSERT_TRUE(bank && bank->CanBuy());

    bank->BuyCoins();
    RunFrames(2);
    // 640 coins were collected but maxCoin is 500, so 500 is both credited and reported.
    EXPECT_EQ(GlobalData::Coins(), 500);
    EXPECT_EQ(Bodies("analytics", "qd_bank_pay"),
              R"({"bank_id":3,"bank_name":"7","first_pay":1,"coin_num":500,"top_level":1,"action":2})");
}

TEST_F(PayManagerTest, AnOrderThatNeverReachedTheSavedRecordIsDeliveredExactlyOnce) {
    // Buying through the bridge leaves out the SDK manager's request, so no screen or award list
    // goes with the order.
    bridge.buyProduct("player", "0", CommonTools::GetProductID(kPack));
    RunFrames(2);
    const int paid = GlobalData::Coins();
    ASSERT_GT(paid, 0);

    GlobalData::LoadData(); // As if the game had died before saving.
    ASSERT_EQ(GlobalData::Coins(), 0);
    Forget();
    // This login and the next overlap, as no frame runs between them, and a third follows. The
    // order may be handed out by one of them only, which the single run of actions below confirms.
    sdk.PayLogin();
    Connect();
    Connect();
    EXPECT_EQ(GlobalData::Coins(), paid);
    EXPECT_EQ(Names("action"), "replenishment buyGiftPacket PayProduct");

    GlobalData::LoadData();
    // The order belongs to "player", so a different user who logs in gets nothing.
    GlobalData::SetUserId("somebody else");
    Connect();
    EXPECT_EQ(GlobalData::Coins(), 0);
}

TEST_F(PayManagerTest, AnOrderDeliveredAtTheNextStartIsReportedWithItsPrice) {
    bridge.buyProduct("player", "0", CommonTools::GetProductID(kPack));
    RunFrames(2);
    GlobalData::LoadData(); // As if the game had died before saving, and started again without prices.
    // Takes the price list away, so the price has to be known again before the delivered order can
    // be reported with it.
    bridge.productListReceivedEvent("[]");
    Forget();
    sdk.PayLogin();
    RunFrames(4);
    EXPECT_EQ(Names("action"), "replenishment buyGiftPacket PayProduct");
    EXPECT_THAT(Names("analytics"), testing::HasSubstr("af_purchase"));
    EXPECT_THAT(Bodies("analytics", "user_set"), testing::HasSubstr("sumpay"));
}

TEST_F(PayManagerTest, AnOfferDeliveredAtTheNextStartMovesOnAsIfItsScreenHadSeenThePurchase) {
    for (const char* product : {kPack, kExclusiveOffer}) {
        bridge.buyProduct("player", "0", CommonTools::GetProductID(product));
        RunFrames(2);
    }
    GlobalData::LoadData(); // As if the game had died before its screens heard of the purchases.
    Activity_ExclusiveOffer offer;
    // Both the offer and the watcher are set up before the login, because the delivery happens in
    // the frames after it.
    offer.Init();
    int giftStates = 0;
    Observer<DataEvt> watcher;
    watcher.BindEvt(DataEvt::GiftState, [&] { ++giftStates; });
    GlobalData::Instance().subject.Register(watcher);
    Forget();
    sdk.PayLogin();
    Connect();
    GlobalData::Instance().subject.Unregister(watcher);

    EXPECT_EQ(giftStates, 1);
    EXPECT_TRUE(offer.ExclusiveOffer().hasBought);
    EXPECT_EQ(Names("action"), "replenishment buyGiftPacket PayProduct replenishment buyExcluseiveOffer PayProduct");
}

TEST_F(PayManagerTest, ASubscriptionGivesItsBenefitsButNoAwardsUntilItRunsOut) {
    Buy("24", [] {});
    EXPECT_EQ(GlobalData::Coins(), 0);
    EXPECT_EQ(Bodies("analytics", "qd_subscribe"), R"({"subscribe_id":1,"state":1,"firsttime":2,"top_level":1})");

    // Ten seconds short of the week it still holds; the 20 skipped below land ten seconds past the
    // end, and no new login is needed for it to lapse.
    SkipSeconds(kWeek - 10);
    Connect();
    EXPECT_TRUE(SDKHelper::IsBuyADFree());
    EXPECT_TRUE(SDKHelper::IsHaveGoldenAim());
    SkipSeconds(20);
    EXPECT_FALSE(SDKHelper::IsBuyADFree());
}

TEST_F(PayManagerTest, OnlyAClearAnswerEndsASubscription) {
    Buy("25", [] {});
    // Unreadable or unclear answers leave the subscription running; of the answers tried here, 401
    // alone ends it.
    for (const char* answer : {"garbage", "null", R"({"status":"500"})"}) {
        bridge.requestNonConsumableProductStatusCompleteEvent(answer);
        EXPECT_TRUE(sdk.SubscriptionInTime()) << answer;
    }
    bridge.requestNonConsumableProductStatusCompleteEvent(R"({"status":"401"})");
    EXPECT_FALSE(sdk.SubscriptionInTime());
}

TEST_F(PayManagerTest, ARestoredProductIsCreditedOnlyIfItIsMissing) {
    SetRows<Record_Shop>(R"([{"ID":"1","ProductConfigID":"1"}])");
    for (int i = 0; i < 2; ++i)
        bridge.restoreCompleteEvent(R"({"status":"300","result":[{"productId":"qd_remove_ads"}]})");
    EXPECT_EQ(GlobalData::PropCount(PropId::ADFree), 1);
}

TEST_F(PayManagerTest, RestoreCreditsAgainWhatThePlayerOwnsButHasLost) {
    Buy("1", [] {});
    Buy("25", [] {});
    GlobalData::ReduceProp(PropId::ADFree, 1); // As on a record that lost it.
    ASSERT_FALSE(GlobalData::isHaveProp(PropId::ADFree));
    Forget();

    sdk.RecoverNoConsumption();
    EXPECT_TRUE(UIManager::IsPanelShow("UIBuyWaitPanel"));
    RunFrames(2);
    EXPECT_FALSE(UIManager::IsPanelShow("UIBuyWaitPanel"));
    EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Restore_Success"));
    EXPECT_EQ(GlobalData::PropCount(PropId::ADFree), 1);
    EXPECT_TRUE(sdk.SubscriptionInTime());
    EXPECT_EQ(Names("action"), "replenishment");
    Forget();

    // With the item back it is not credited again; the month, renewed, is still restored.
    SkipSeconds(31 * 86'400);
    sdk.RecoverNoConsumption();
    RunFrames(2);
    EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Restore_Success"));
    EXPECT_EQ(GlobalData::PropCount(PropId::ADFree), 1);
    EXPECT_TRUE(sdk.SubscriptionInTime());
    EXPECT_EQ(Names("action"), "");

    // A player who never bought anything has nothing to restore.
    GlobalData::SetUserId("newcomer");
    Connect();
    sdk.RecoverNoConsumption();
    RunFrames(2);
    EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Restore_Failed"));
}

TEST_F(PayManagerTest, AnItemThatCanBeOwnedOnlyOnceIsNotSoldTwice) {
    for (int i = 0; i < 2; ++i) {
        bridge.buyProduct("player", "0", "qd_golden_aim");
        RunFrames(2);
    }
    EXPECT_EQ(GlobalData::PropCount(PropId::GoldenAim), 1);
    EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Google_Text2"));
}

TEST_F(PayManagerTest, ARestoreAnswerThatSaysNothingUsableEndsTheWaitAsAFailure) {
    for (const char* answer : {"garbage", R"({"status":"500"})", R"({"status":"300"})"}) {
        sdk.RecoverNoConsumption();
        bridge.restoreCompleteEvent(answer);
        EXPECT_FALSE(UIManager::IsPanelShow("UIBuyWaitPanel")) << answer;
        EXPECT_EQ(TakeNotice(), CommonTools::FormatLan("UI_Restore_Failed")) << answer;
        // RecoverNoConsumption also asked the local store. Its own answer may come in these
        // frames, and taking the notice keeps it out of the next round.
        RunFrames(2);
        TakeNotice();
    }
}

using SubscriptionClockTest = PlayerTest;

TEST_F(SubscriptionClockTest, TheStoreIsAskedOnceSoonAfterTheEndAndHasAMinuteToAnswer) {
    constexpr std::int64_t kNow = 1'000'000;
    SubscriptionClock clock;
    // Times are in milliseconds: the end is 100 seconds ahead. Until the server time is set the
    // clock has nothing to measure from and is not known.
    clock.SetEnd(kNow + 100'000);
    EXPECT_FALSE(clock.IsKnown());
    clock.SetServerTime(kNow);

    SkipSeconds(104);
    EXPECT_FALSE(clock.TakeQueryDue());
    SkipSeconds(2);
    // The query falls due between 104 and 106 seconds, a little after the end, and taking it uses
    // it up.
    EXPECT_TRUE(clock.TakeQueryDue());
    EXPECT_FALSE(clock.TakeQueryDue());

    SubscriptionClock notRenewed = clock;
    // The copy already had its query taken, so being given the same end again counts as not
    // renewed and ends it at once, without the minute of grace.
    notRenewed.SetEnd(kNow + 100'000);
    EXPECT_FALSE(notRenewed.InTime());

    SkipSeconds(53);
    // 106 + 53 = 159 seconds is still inside the minute after the end at 100; two more make 161
    // and pass it.
    EXPECT_TRUE(clock.InTime());
    SkipSeconds(2);
    EXPECT_FALSE(clock.InTime());
}

} // namespace
} // namespace vexa
