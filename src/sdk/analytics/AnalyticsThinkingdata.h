#pragma once

#include <optional>
#include <string>

#include "data/ConsumeWay.h"
#include "data/GameRecord.h"
#include "framework/Singleton.h"

namespace vexa {

struct BuyProductItem;
struct ResultData;
enum class GiftBarrierBuff;
enum class LuckyPropType;
enum class RewardADSource;
enum class SubScriptionType;

/// The buttons whose taps are counted, by their numbers in the reports.
enum class ButtonType {
    None,
    ModeButton,
    ShopButton,
    BallButton,
    MapButton,
    PigBankButton,
    TimeChestButton,
    LevelChestButton,
    SignButton,
    FacebookButton,
    WeeklyButton,
    ClassicButton,
    MergeButton,
    AddGoldButton = 21,
    ClearOneLifeButton,
    AchieveDestroyer = 51,
    AchieveItemExpert,
    AchieveCrash,
    AchieveShooter,
    AchievePerfectionism,
    AchieveChallenger,
};

/// The row of an achievement, by its id from 1.
inline ButtonType AchievementButton(int achievementId) {
    return static_cast<ButtonType>(static_cast<int>(ButtonType::AchieveDestroyer) + achievementId - 1);
}

/// Builds every analytics event and user property of the game. A report that fails is logged and affects nothing else.
/// The `use` and `state` numbers are those of TrackUseWay.
class AnalyticsThinkingdata : public Singleton<AnalyticsThinkingdata> {
public:
    /// Whether the next game is started from a result screen rather than from the main screen.
    bool Replay() const { return mReplay; }
    void SetReplay(bool replay) { mReplay = replay; }

    // Levels.

    /// Every game that ends or is given up must come here: it also advances the daily tasks and notes the level in
    /// the record's EnterMaxLevel.
    void TrackLevelInfo(const ResultData& result);
    void TrackLevelUseItem(int level, bool paidWithCoins);
    void TrackFrontBattle(const std::string& propId, bool paidWithCoins);
    void WeeklyEnd(int rank);

    // Offers, collections and tasks.

    void TrackButtonClick(ButtonType button);
    void TrackRewardAD(RewardADSource source);
    void TrackBall(const std::string& ballId);
    void TrackGetBall(const std::string& ballId, int state);
    void TrackGetEffect(const std::string& effectId, int state);
    void TrackGiftBox(GiftBarrierBuff buff, int use);
    void TrackLuckyBuff(LuckyPropType type, int use);
    void TrackQdSpin(int outcomeId);
    void TrackDailyQuest(const TaskList& tasks);
    /// Notes the answer to a sign-in, for the event that TrackSigninDic sends.
    void TrackSigninWithNormal(bool signedIn) { mSignedIn = signedIn; }
    /// 1: no video asked for; 2: the video button pressed; 3: the video watched.
    void TrackSigninDic(int videoState);

    // The player.

    void TrackLogin();
    void EnterGame();
    /// The day of play, once the record knows when the player began.
    void SetDaysSinceRegister();
    void ConsumeCoin(ConsumeWay way);
    void SetRuby();

    // Purchases.

    /// Any answer of the store. Must come before a successful purchase is counted in the record.
    void TrackPayEnd(const BuyProductItem& result);
    /// Notes what a coin-bank purchase holds before its delivery empties the bank.
    void BeforeDelivery(const BuyProductItem& result);
    void SetUserPay(bool paid);
    void AnalyticsIOSSubscriptionPay(SubScriptionType type, bool firstPay, bool pressedBuy);
    void AnalyticsSubscriptionTrail();

    /// Sends a "key=value&key=value" row of the native libraries as an event named after its table.
    void BreakDownReportRow(const std::string& table, const std::string& row);

private:
    friend class Singleton<AnalyticsThinkingdata>;
    AnalyticsThinkingdata() = default;

    bool mReplay = false;
    /// The coin bank as it was before the purchase that is being reported: its round, band and coins.
    struct BankPurchase {
        int round = 0;
        std::string band = "0";
        int coins = 0;
    };
    std::optional<BankPurchase> mBankPurchase;
    std::optional<BankPurchase> BankNow() const;
    void TrackPigBankData(const BuyProductItem& result);
    std::optional<bool> mSignedIn;
};

} // namespace vexa
