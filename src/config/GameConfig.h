#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/engine/Component.h"

namespace vexa {

/// The game's named constants, from Table_Confige, and the few values that are set on this component in the start
/// scene.
class GameConfig : public Component {
public:
    using IntList = std::vector<int>;
    using FloatList = std::vector<float>;
    using IntGrid = std::vector<IntList>; // all rows are as long as the first

    static constexpr bool kUseAccountBook = true;

    /// The constant as an int, float, bool, std::string, IntList, FloatList or IntGrid. It is converted once. A number
    /// that is missing or malformed is logged and gives the value that the game ships with; any other constant that is
    /// malformed is logged too, and one that is missing, malformed, or was first read as another type gives zero or
    /// empty.
    template <class T>
    static T ReadConfige(std::string_view key);

    // Set in the start scene; empty or zero without one.
    static std::string BaseLoginUrl();
    static std::string BaseGameUrl();
    static int GameId();
    /// What the game answers when the account library asks for the token of an outside account.
    static std::string OutsideAccountToken();
    /// Puts one address in the place of both base URLs, for the rest of the run.
    static void UseBackend(std::string url);
    /// The easing of a ball's flight back to the launcher.
    static const Curve& BallRecoverCurve();

    // The volley. A ball moves BulletSpeed x ratio / 10 a frame; the ratio steps up after Time1 and Time2 seconds,
    // sooner when fewer than BulletNum1 or BulletNum2 balls are in flight. Emit100Time is the least gap between two
    // balls.
    static float BulletSpeed() { return ReadConfige<float>("bulletSpeed"); }
    static float SpeedRatio1() { return ReadConfige<float>("speedRatio1"); }
    static float SpeedRatio2() { return ReadConfige<float>("speedRatio2"); }
    static float Time1() { return ReadConfige<float>("time1"); }
    static float Time2() { return ReadConfige<float>("time2"); }
    static float BulletNum1() { return ReadConfige<float>("bulletNum1"); }
    static float BulletNum2() { return ReadConfige<float>("bulletNum2"); }
    static float Emit100Time() { return ReadConfige<float>("emit100Time"); }

    // The endless mode. Item n of AddBallWeight is the weight of a pick-up worth n balls.
    static int StartRow() { return ReadConfige<int>("startRow"); }
    static int StartBallCount() { return ReadConfige<int>("startBallCount"); }
    static int RowObstacleCount() { return ReadConfige<int>("rowObstacleCount"); }
    static int CoinMaxCount() { return ReadConfige<int>("coinMaxCount"); }
    static std::string AddBallWeight() { return ReadConfige<std::string>("adddBallWeight"); }

    // Special bricks. RocketMax is excluded, and CannonSpeed is the seconds a cannon takes to turn.
    static int LightningCount() { return ReadConfige<int>("lightningCount"); }
    static int FissionRowBeg() { return ReadConfige<int>("fissionRowBeg"); }
    static int FissionRowEnd() { return ReadConfige<int>("fissionRowEnd"); }
    static int FissionCount() { return ReadConfige<int>("fissionCount"); }
    static int RocketMin() { return ReadConfige<int>("rocketMin"); }
    static int RocketMax() { return ReadConfige<int>("rocketMax"); }
    static float CannonSpeed() { return ReadConfige<float>("cannonSpeed"); }

    // Trials and offers around a level. A trial is a first and a last level.
    static IntGrid TryGoldLineLevel() { return ReadConfige<IntGrid>("TryGoldLineLevel"); }
    static IntList TipsUseGoidAimLevel() { return ReadConfige<IntList>("TipsUseGoidAimLevel"); }
    static int GoldLineRewardADLevel() { return ReadConfige<int>("GoldLineRewardADLevel"); }
    static IntList TryUseBallLevel() { return ReadConfige<IntList>("TryUseBallLevel"); }
    static std::string TryUserBallID() { return ReadConfige<std::string>("TryUserBallID"); }
    static int AddBallRewardADLevel() { return ReadConfige<int>("AddBallRewardADLevel"); }
    static int NewUserAddBallTime() { return ReadConfige<int>("NewUserAddBallTime"); }
    static int PreWarPropOpenLevel() { return ReadConfige<int>("PreWarPropOpenLevel"); }
    static int PreWarPropGuideLevel() { return ReadConfige<int>("PreWarPropGuideLevel"); }
    static std::string SubThrFreeCoinAward() { return ReadConfige<std::string>("SubThrFreeCoinAward"); }
    static IntList ShouldRateLevel() { return ReadConfige<IntList>("ShouldRateLevel"); }

    // The lucky prop of the home page (times are seconds), and the turntable with the bonuses of its first spins.
    static int OpenLuckyPropLevel() { return ReadConfige<int>("OpenLuckyPropLevel"); }
    static int LuckyPropTimes() { return ReadConfige<int>("LuckyPropTimes"); }
    static FloatList ShowLuckyBuffTime() { return ReadConfige<FloatList>("ShowLuckyBuffTime"); }
    static float ShowLuckyPropInterval() { return ReadConfige<float>("ShowLuckyPropInterval"); }
    static IntList ShpwLuckyHide() { return ReadConfige<IntList>("ShpwLuckyHide"); }
    static int OpenTurnTableLevel() { return ReadConfige<int>("OpenTurnTableLevel"); }
    static IntList TurnTableAwards() { return ReadConfige<IntList>("TurnTableAwards"); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::string mPublishLoginUrl;
    std::string mPublishGameUrl;
    std::string mOutsideAccountToken;
    int mGameId = 0;
    Curve mRecCurve;
};

} // namespace vexa
