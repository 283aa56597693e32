/*
 * Keeps the coin bank's state: the band it fills in, the coins held and whether it is open.
 * Analyse rebuilds that state from the stored step and coins. A first pass adds coins and saves
 * them, and CheckOpenPanel then picks a screen on the assumption that the pass is already in the
 * total. BuyCoins fixes the sum and hands it to the SDK; OnBought pays it out, empties the bank
 * and runs Analyse again. UpdateTime compares the open flag with the live rows to open, close or
 * clear the bank.
 */
#include "events/bank/Activity_PigRank.h"

#include "config/CommonTools.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "platform/engine/Prefs.h"
#include "sdk/SDKManager.h"
#include "sdk/pay/PayData.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

/// The step of an empty bank, which takes the band of the player's level.
constexpr const char* kBandByLevel = "-1";

/// True only the first time that it is asked each day.
bool TakeDailyShow(const char* prefsKey) {
    const int today = int(CommonTools::GetAllDay());
    if (Prefs::GetInt(prefsKey) == today)
        return false;
    Prefs::SetInt(prefsKey, today);
    return true;
}

} // namespace

void Confige_PigRank::Fields(JsonFields& field) {
    field("ID", ID)("productId", productId)("openLevel", openLevel);
    field("oneStarCoin", oneStarCoin)("twoStarCoin", twoStarCoin)("threeStarCoin", threeStarCoin);
    field("minCoin", minCoin)("maxCoin", maxCoin)("discount", discount);
}

bool Confige_PigRank::IsReached() const {
    return openLevel <= GlobalData::CurrentLevel();
}

// A star count outside 1 to 3 is worth nothing and never reaches the array.
int Confige_PigRank::CoinsFor(int stars) const {
    return stars >= 1 && stars <= 3 ? std::array{oneStarCoin, twoStarCoin, threeStarCoin}[stars - 1] : 0;
}

void Activity_PigRank::Init() {
    ListenForFirstPasses();
    Analyse();
}

void Activity_PigRank::Fin() {
    mIsOpen = false;
    mObserver.reset();
    UIHomePanel::UnRegisterPop("UICoinBankPanel");
}

// May be called repeatedly: an observer that already exists is kept, so no pass is counted twice.
void Activity_PigRank::ListenForFirstPasses() {
    if (mObserver)
        return;
    mObserver.emplace().BindEvtN(DataEvt::LevelFirstPass, {this, &Activity_PigRank::OnFirstPass});
    GlobalData::Instance().subject.Register(*mObserver);
}

// The bank is closed first, so each early return leaves it closed. An emptied bank is stored as
// "-1" and "0", not as empty text, and so still gets past the check below.
void Activity_PigRank::Analyse() {
    mIsOpen = false;
    const auto bands = TakeConfiguredRow<Confige_PigRank>();
    const std::string step = StoredState(UserDataKey::PigRankStep);
    const std::string coins = StoredState(UserDataKey::PigCollectCoin);
    if (bands.empty() || step.empty() || coins.empty())
        return;
    ChooseBand(bands, step);
    if (!mCurrentConfige)
        return; // no band has been reached yet
    mCollectCoin = TypeExtend::ToInt(coins);
    mIsOpen = true;
    ListenForFirstPasses();
}

/// A bank keeps the band in which it began to fill.
void Activity_PigRank::ChooseBand(const std::vector<Confige_PigRank>& bands, const std::string& step) {
    const auto named = std::ranges::find(bands.rbegin(), bands.rend(), step, &Confige_PigRank::ID);
    if (step != kBandByLevel && named != bands.rend())
        mCurrentConfige = *named;
    else if (step == kBandByLevel || !mCurrentConfige) {
        // The search runs from the last row back. With rows at levels 10, 50 and 100 in that
        // order, a player at level 60 gets the row for 50.
        const auto reached = std::ranges::find_if(bands.rbegin(), bands.rend(), &Confige_PigRank::IsReached);
        if (reached != bands.rend())
            mCurrentConfige = *reached;
    }
}

void Activity_PigRank::DataChange() {
    Analyse();
    // The day's showing is taken only once the bank is known to be open; a closed bank does not
    // use it up.
    if (mIsOpen && TakeDailyShow(PlayerKey::PigBankHomeShowDay))
        UIHomePanel::RegisterPop("UICoinBankPanel", PopWeight::PigRank, PopType::Once);
}

void Activity_PigRank::UpdateTime() {
    if (!IsScheduled())
        return;
    const bool isLive = !LiveRows().empty();
    if (mIsOpen && !isLive) {
        ClearData();
        Fin();
        OnActivityClose(kId);
    } else if (!mIsOpen && isLive) {
        Analyse();
        if (mIsOpen)
            OnActivityOpen(kId);
    } else if (!mIsOpen && !isLive && HoldsCoinsOfEndedRound()) {
        // The round ended while the game was away, or the server data that came after it closed the bank.
        ClearData();
    }
}

// ClearData stores "-1" and "0", which count as nothing held here, so a cleared bank is not
// cleared again on every tick.
bool Activity_PigRank::HoldsCoinsOfEndedRound() {
    const std::string step = StoredState(UserDataKey::PigRankStep);
    const std::string coins = StoredState(UserDataKey::PigCollectCoin);
    return (!step.empty() && step != kBandByLevel) || (!coins.empty() && coins != "0");
}

// The observer also listens while the bank is closed, because a pass may bring the player to the
// first band's level.
void Activity_PigRank::OnFirstPass(const EventValues<DataEvt::LevelFirstPass>& values) {
    if (!mIsOpen) {
        Attempt([this] { DataChange(); });
        return;
    }
    // The total may grow past maxCoin; BuyCoins applies the limit.
    mCollectCoin += mCurrentConfige->CoinsFor(values.Get<1>());
    // Saving the band's ID replaces "-1", which ties the bank to this band from its first coins
    // on.
    Save(mCurrentConfige->ID);
}

void Activity_PigRank::CheckOpenPanel(int stars) {
    if (!mIsOpen)
        return;
    // Undoes the latest pass to see whether it crossed minCoin: with 120 held, 30 just added and a
    // minCoin of 100, before is 90 and the bank screen opens.
    const int before = mCollectCoin - mCurrentConfige->CoinsFor(stars);
    if (CanBuy() && before < mCurrentConfige->minCoin)
        UIManager::OpenAndAnnounce("UICoinBankPanel");
    else if (mCollectCoin >= mCurrentConfige->maxCoin)
        AutoPushCoinBankPanel();
    else if (mCollectCoin > 0)
        UIManager::OpenAndAnnounce("UICoinBankShowPanel", stars);
}

void Activity_PigRank::AutoPushCoinBankPanel() {
    if (TakeDailyShow(PlayerKey::PigBankMaxShowDay))
        UIManager::OpenAndAnnounce("UICoinBankPanel");
}

void Activity_PigRank::BuyCoins() {
    if (!CanBuy())
        return;
    // The sum is fixed now, so passes made during the purchase do not change it. With 1200 held
    // and a maxCoin of 1000 it is 1000.
    mBuyCoin = std::min(mCollectCoin, mCurrentConfige->maxCoin);
    SDKManager::Instance().BuyProduct(
        PayData(mCurrentConfige->productId, {AwardItem{PropId::Coin, mBuyCoin}}, {this, &Activity_PigRank::OnBought}));
}

void Activity_PigRank::OnBought() {
    GlobalData::SynCoin(mBuyCoin);
    Guard([this] { mBuySuccedCallBack(mBuyCoin); }); // The bank is emptied whatever its screen does.
    mBuyCoin = 0;
    ClearData();
    Attempt([this] { Analyse(); });
}

// The coins are zeroed before Save, which writes the member's value.
void Activity_PigRank::ClearData() {
    mIsOpen = false;
    mCurrentConfige.reset();
    mCollectCoin = 0;
    Save(kBandByLevel);
}

void Activity_PigRank::Save(const std::string& step) const {
    StoreState(UserDataKey::PigRankStep, step);
    StoreState(UserDataKey::PigCollectCoin, std::to_string(mCollectCoin));
    SavePigRankData request;
    request.pigRankStep = step;
    request.pigCollectCoin = mCollectCoin;
    // The device's until the backend has it: a start with the backend up keeps coins saved while it was down.
    GlobalData::SendValue(ServerAPI::SavePigRank, request);
}

} // namespace vexa
