/*
 * Decides what a player gets on entering a level by testing configured levels and ranges against
 * both the entered level and the current one in GlobalData. Some of the questions also change
 * state: CloseGoldLine and TryGoldLine write the golden-line switch, PreLevelProp spends props or
 * coins, and RefreshGiftBarrier may reset the day's video count. Effects on the board are returned
 * as GameBuffer objects and not applied here; EntryBonuses gathers those of the chosen props and
 * of the lucky prop. An empty, null or 0 answer means that the rule does not apply.
 */
#include "ui/battle/preview/LevelEntry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/LevelData.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/Debuger.h"
#include "framework/PlayerKey.h"
#include "game/buffs/BallBuffs.h"
#include "game/buffs/BoardBuffs.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "sdk/SDKHelper.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"

namespace vexa::LevelEntry {
namespace {

constexpr int kGoldAimGuideLevels[] = {5, 19, 27};
constexpr int kLuckyBallCount = 10;
/// A pre-level prop converts one more brick in each further stretch of this many rows, if it has enough of them.
constexpr int kPreLevelPropStep = 4;
constexpr int kPreLevelPropStepMin = 3;
constexpr double kMillisecondsPerDay = 24.0 * 60 * 60 * 1000;
/// Gift bricks fit only the two widths whose free cells the board can spare.
constexpr int kGiftWidths[] = {9, 11};

int Progress() {
    return GlobalData::CurrentLevel();
}

// Replaying an early level is not enough: the player's progress has to lie in the same range as
// the level entered.
bool BothIn(const std::vector<int>& range, int level) {
    return InRange(range, level) && InRange(range, Progress());
}

/// Days since 1970 of a stamp in milliseconds, which is kept in single precision.
long DayOf(float milliseconds) {
    return static_cast<long>(std::floor(milliseconds / kMillisecondsPerDay));
}

int GiftVideosToday() {
    const long stored = DayOf(Prefs::GetFloat(PlayerKey::GBPlayVideoTime));
    // The present time goes through the same rounding to single precision as the stored stamp, so
    // that one moment yields one day on both sides. Around 1.7e12 milliseconds, neighbouring
    // floats lie 131072 ms apart, a little over two minutes.
    const long today = DayOf(static_cast<float>(CommonTools::LocalNow()));
    // A stamp from an earlier day makes the count 0, and the line below stores that. The stamp
    // itself is not touched here.
    const int count = today - stored >= 1 ? 0 : Prefs::GetInt(PlayerKey::GBPlayVideoCounts);
    Prefs::SetInt(PlayerKey::GBPlayVideoCounts, count);
    return count;
}

} // namespace

bool InRange(const std::vector<int>& range, int level) {
    return range.size() >= 2 && range[0] <= level && level <= range[1];
}

bool OffersGoldLineVideo(int level) {
    const int from = GameConfig::GoldLineRewardADLevel();
    if (level < from || Progress() < from || SDKHelper::IsHaveGoldenAim())
        return false;
    const GameConfig::IntGrid ranges = GameConfig::TryGoldLineLevel();
    // With a range of 5 to 8, a player at level 9 who replays level 6 still gets the offer,
    // provided it has opened by level 6; a player at level 7 does not.
    return std::ranges::none_of(ranges, [level](const std::vector<int>& range) { return BothIn(range, level); });
}

bool OffersExtraBallVideo(int level) {
    const int from = GameConfig::AddBallRewardADLevel();
    return level >= from && Progress() >= from;
}

void CloseGoldLine(int level) {
    // For an owner the line is no trial, so the switch stays as it is.
    if (SDKHelper::IsHaveGoldenAim())
        return;
    for (const std::vector<int>& range : GameConfig::TryGoldLineLevel())
        if (!InRange(range, Progress()) || GlobalData::GameMode() != GameMode::Normal || !InRange(range, level))
            GlobalData::SetUseGoldLine(false);
}

std::string TrialBall(int level, const std::string& videoBall, bool& openTrialScreen) {
    openTrialScreen = false;
    const std::vector<int> range = GameConfig::TryUseBallLevel();
    // Passing this test also proves that the range has two entries, which the reads of range[0]
    // below rely on.
    if (!BothIn(range, level))
        return {};
    // The answer is empty, not the video's ball: the caller passed that one in and has it already.
    if (!videoBall.empty())
        return {};
    std::string lent = GameConfig::TryUserBallID();
    // Shown off just once on the way through the range: for 10 to 12, a player at level 10
    // entering level 10 gets the screen unless the ball is owned, while level 11 lends it quietly.
    openTrialScreen = level == range[0] && Progress() == range[0] && !GlobalData::isHasBall(lent);
    return lent;
}

int GoldAimGuideLevel(int level) {
    for (int guided : kGoldAimGuideLevels)
        if (guided == Progress() && guided == level)
            return guided;
    return 0;
}

int TryGoldLine(int level) {
    if (SDKHelper::IsHaveGoldenAim() || GlobalData::GameMode() != GameMode::Normal)
        return 0;
    const GameConfig::IntGrid ranges = GameConfig::TryGoldLineLevel();
    // The range is picked by progress alone; the level entered is tested against it afterwards.
    const auto range = std::ranges::find_if(ranges, [](const std::vector<int>& r) { return InRange(r, Progress()); });
    if (range == ranges.end())
        return 0;
    // For a range of 5 to 8, entering 5 at progress 5 answers 5. Entering 5 at progress 6 switches
    // the line on but answers 0, and entering 3 at progress 6 changes nothing.
    const int demo = level == (*range)[0] && Progress() == (*range)[0] ? level : 0;
    if (InRange(*range, level)) {
        // Set before the message goes out, so that a listener reading the switch finds it on.
        GlobalData::SetUseGoldLine(true);
        GlobalData::Instance().subject.Notify(DataEvt::PropChange);
    }
    return demo;
}

bool TipsGoldAim(int level) {
    const std::vector<int> levels = GameConfig::TipsUseGoidAimLevel();
    return std::ranges::find(levels, level) != levels.end() && SDKHelper::IsHaveGoldenAim() &&
           !GlobalData::UseGoldLine();
}

std::shared_ptr<GameBuffer> PreLevelProp(const std::string& propId, bool payWithCoins) {
    struct Conversion {
        const char* id;
        BlockType kind;
        DirctionType dir;
        int num;
        float hpRate;
    };
    static constexpr Conversion kConversions[] = {
        {PropId::Lightning, BlockType::Lightning_Prewar, DirctionType::None, 1, 1.2f},
        {PropId::Missile, BlockType::Rocket_Prewar, DirctionType::None, 1, 0.8f},
        {PropId::CrossBoom, BlockType::Bomb_Prewar, DirctionType::Cross, 2, 0.6f},
    };
    // An unknown id is turned away before anything is paid or tracked.
    const auto conversion = std::ranges::find(kConversions, propId, &Conversion::id);
    if (conversion == std::end(kConversions))
        return nullptr;
    // Asked before ReduceProp, since spending the last one would change the answer that the
    // tracking call below still needs. An owned prop is used up first, even when payWithCoins is
    // set.
    const bool owned = GlobalData::isHaveProp(propId);
    if (owned)
        GlobalData::ReduceProp(propId, 1);
    else if (payWithCoins)
        GlobalData::ReduceCoin(CommonTools::PropCost(propId), ConsumeWay::PreWarProp);
    AnalyticsThinkingdata::Instance().TrackFrontBattle(propId, !owned && payWithCoins);
    BlockData data;
    data.mBlockType = conversion->kind;
    data.mDirType = conversion->dir;
    return std::make_shared<GameBuf_PrewarProp>(data, conversion->num, kPreLevelPropStep, kPreLevelPropStepMin,
                                                conversion->hpRate);
}

BuffList LuckyBuffs(const LuckyPropData& lucky) {
    switch (lucky.type) {
    case LuckyPropType::FirstRoundDouble:
        return {std::make_shared<GameBuf_DoubleBall>()};
    case LuckyPropType::AddBall10:
        return {std::make_shared<GameBuf_AddBall>(10, true)};
    case LuckyPropType::AddBall15:
        return {std::make_shared<GameBuf_AddBall>(15, true)};
    case LuckyPropType::AddBall20:
        return {std::make_shared<GameBuf_AddBall>(20, true)};
    case LuckyPropType::Add10VLaserBalls:
        return {std::make_shared<GameBuf_LaserBall>(kLuckyBallCount, DirctionType::Vertical)};
    case LuckyPropType::Add10HLaserBalls:
        return {std::make_shared<GameBuf_LaserBall>(kLuckyBallCount, DirctionType::Horizontal)};
    case LuckyPropType::Add10CLaserBalls:
        return {std::make_shared<GameBuf_LaserBall>(kLuckyBallCount, DirctionType::Cross)};
    case LuckyPropType::Add10BoomBalls:
        return {std::make_shared<GameBuf_BombBall>(kLuckyBallCount)};
    case LuckyPropType::Add10CircleLaserBalls:
        return {std::make_shared<GameBuf_LaserBall>(kLuckyBallCount, DirctionType::Around)};
    case LuckyPropType::Add10LightingBall:
        return {std::make_shared<GameBuf_LightBall>(kLuckyBallCount)};
    case LuckyPropType::None:
        return {};
    }
    // Reached by a value that no case lists. Leaving out a default label lets compilers warn when
    // a new type is not handled above.
    return {};
}

BuffList EntryBonuses(const std::vector<ChosenProp>& props, const LuckyPropData* lucky) {
    BuffList buffs;
    // Each call pays as it goes, so building the list twice would charge twice. Ids without a
    // conversion answer null and are left out.
    for (const ChosenProp& prop : props)
        if (std::shared_ptr<GameBuffer> buff = PreLevelProp(prop.id, prop.payWithCoins))
            buffs.push_back(std::move(buff));
    if (lucky)
        std::ranges::move(LuckyBuffs(*lucky), std::back_inserter(buffs));
    return buffs;
}

std::shared_ptr<GameBuffer> RefreshGiftBarrier(int level, const LevelData* file) {
    if (GlobalData::GameMode() != GameMode::Normal || !file)
        return nullptr;
    const auto* row = TableManager::GetRecord<Record_GiftBarrier>("GiftBarrier");
    if (!row) {
        Log::Error("礼盒障碍记录为空");
        return nullptr;
    }
    if (Progress() < row->OpenLevel || Progress() != level)
        return nullptr;
    // GiftVideosToday stands first because it also stores the reset count; behind the width test,
    // an old count would stay stored on boards of other widths.
    if (GiftVideosToday() > row->RewardVideoLimit ||
        std::ranges::find(kGiftWidths, file->GridX()) == std::end(kGiftWidths))
        return nullptr;
    // The draw is rounded to hundredths, and a draw equal to the rate still shows the gift. At a
    // rate of 0.25, a value of 0.254 becomes 0.25 and passes, while 0.256 becomes 0.26 and fails.
    const float draw = std::round(Random::Value() * 100) / 100;
    if (row->ShowRate < draw)
        return nullptr;
    BlockData gift;
    gift.mBlockType = BlockType::Gift;
    return std::make_shared<GameBuf_InitAddBrick>(gift, 1, "", 0.f);
}

const Record_Guide* GetGuideRecord(int level) {
    if (level != Progress())
        return nullptr;
    const auto& rows = TableManager::Rows<Record_Guide>();
    // The first match in table order wins. The pointer handed out is the table's own entry, not a
    // copy, so it is not the caller's to delete.
    const auto guide = std::ranges::find_if(rows, [level](const Record_Guide* row) { return row->Level == level; });
    return guide == rows.end() ? nullptr : *guide;
}

} // namespace vexa::LevelEntry
