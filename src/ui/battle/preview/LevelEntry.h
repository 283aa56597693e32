#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/RewardRecords.h"
#include "game/buffs/GameBuffer.h"

namespace vexa {

struct LevelData;
struct Record_Guide;

/// The rules by level for what a player gets on entering a level from its preview: trials, bonuses, the energy of a
/// live event, a gift brick and the guides. Two levels decide: the one entered and the player's current level.
namespace LevelEntry {

/// Whether first <= level <= last for a pair [first, last]. A shorter pair holds no level.
bool InRange(const std::vector<int>& range, int level);

/// The golden-line video offer applies: from its level on, to non-owners, outside the trial ranges.
bool OffersGoldLineVideo(int level);
bool OffersExtraBallVideo(int level);
/// Switches off a trial or video line left over from another level.
void CloseGoldLine(int level);

/// The ball to lend for this level, if any: a ball tried through a video comes first and is kept for the game to
/// read. `openTrialScreen` is set when the lending is to be shown off.
std::string TrialBall(int level, const std::string& videoBall, bool& openTrialScreen);
/// Switches the free golden line on inside a trial range. Answers the level whose demonstration opens, or 0.
int TryGoldLine(int level);
/// The golden-aim guide to open, or 0.
int GoldAimGuideLevel(int level);
/// Whether an owner of the golden aim, who has it off, gets the tip on this level.
bool TipsGoldAim(int level);

/// Pays for a pre-level prop, with one owned or with coins, and answers what it does to the board.
std::shared_ptr<GameBuffer> PreLevelProp(const std::string& propId, bool payWithCoins);
BuffList LuckyBuffs(const LuckyPropData& lucky);

struct ChosenProp {
    std::string id;
    bool payWithCoins = false;
};
/// Pays for the props taken on the preview and answers, in order, what they and a lucky-prop bonus do to the board.
BuffList EntryBonuses(const std::vector<ChosenProp>& props, const LuckyPropData* lucky);
/// A gift brick for this level, if the day's videos and chance allow. None otherwise.
std::shared_ptr<GameBuffer> RefreshGiftBarrier(int level, const LevelData* file);
/// The first new-element introduction of this level, when it is the player's current one.
const Record_Guide* GetGuideRecord(int level);

} // namespace LevelEntry
} // namespace vexa
