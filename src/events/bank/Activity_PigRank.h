#pragma once

#include "events/ScheduledActivity.h"
#include "framework/events/DataEvt.h"

namespace vexa {

/// The coin bank of one band of player levels.
struct Confige_PigRank {
    std::string ID;
    std::string productId; // its Product row
    int openLevel = 0;
    int oneStarCoin = 0;
    int twoStarCoin = 0;
    int threeStarCoin = 0;
    int minCoin = 0; // what it must hold before it can be bought
    int maxCoin = 0; // the most that a purchase pays
    int discount = 0;

    void Fields(JsonFields& field);
    bool IsReached() const;
    /// What a first pass with that many stars puts into the bank.
    int CoinsFor(int stars) const;
};

/// The coin bank: it fills with every campaign level passed for the first time, and is bought as a whole. What has not
/// been bought when its round ends is lost.
class Activity_PigRank final : public ScheduledActivity {
public:
    static constexpr const char* kId = "bank";

    std::string ActivityId() const override { return kId; }
    void Init() override;
    void Fin() override;
    void UpdateTime() override;
    void DataChange() override;

    int CollectCoins() const { return mIsOpen ? mCollectCoin : 0; }
    /// The band in force; null while the bank is closed.
    const Confige_PigRank* CollectStep() const { return mIsOpen ? &*mCurrentConfige : nullptr; }
    bool CanBuy() const { return mIsOpen && mCollectCoin >= mCurrentConfige->minCoin; }
    /// The coins of the purchase in progress.
    int BuyCoin() const { return mBuyCoin; }

    void BuyCoins();
    /// Shows what a first pass with that many stars has done to the bank.
    void CheckOpenPanel(int stars);
    /// Opens the screen of a full bank, once a day.
    void AutoPushCoinBankPanel();

    /// Called with the coins bought, before the bank is emptied.
    Delegate<void(int)> mBuySuccedCallBack;

private:
    void Analyse();
    void ChooseBand(const std::vector<Confige_PigRank>& bands, const std::string& step);
    void ListenForFirstPasses();
    void OnFirstPass(const EventValues<DataEvt::LevelFirstPass>& values);
    void OnBought();
    void ClearData();
    /// Whether the stored bank holds coins or keeps a band. Asked while no round runs, so they are left from one that
    /// has ended.
    static bool HoldsCoinsOfEndedRound();
    void Save(const std::string& step) const;

    std::optional<Confige_PigRank> mCurrentConfige;
    int mCollectCoin = 0;
    int mBuyCoin = 0;
    std::optional<Observer<DataEvt>> mObserver;
};

} // namespace vexa
