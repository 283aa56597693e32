#pragma once

#include <string>
#include <vector>

#include "config/rows/PlayRows.h"
#include "data/PropId.h"

namespace vexa::BallCollection {

/// What breaks a brick when an effect names no template.
inline constexpr const char* kDefaultBreak = "GameEffect/Eff_Suikuai";
/// These two are drawn only by their effect.
bool DrawnByEffectOnly(const Record_Ball& row);

/// What a card or the preview offers for a row: the first that applies, in this order.
enum class Offer { InUse, Owned, OnTrial, ForSale, NotForSale };

bool Owns(const Record_Ball& row);
bool Owns(const Record_BrokenEffect& row);

/// The table's own row lists. Sorting them reorders what every reader of the table sees, while the rows stay put.
std::vector<const Record_Ball*>& Balls();
std::vector<const Record_BrokenEffect*>& Effects();

/// The shop: the default ball first, then balls not owned, then by BuySortID.
bool CustomSort_V1(const Record_Ball* a, const Record_Ball* b);
/// The effects: the default effect first, then effects not owned, then by SortID.
bool CustomSort_V2(const Record_BrokenEffect* a, const Record_BrokenEffect* b);
/// The collection: the default ball first, then owned balls, then by SortID.
bool CustomSort_V3(const Record_Ball* a, const Record_Ball* b);
void SortBalls(bool (*order)(const Record_Ball*, const Record_Ball*));
void SortEffects();

/// The running game's ball icon and break effect; empty when no game runs.
std::string GameBall();
std::string GameEffect();
/// The same, but only while the battle screen is loaded.
std::string BattleBall();
std::string BattleEffect();

/// `gameBall` is the running game's ball icon, or empty.
Offer OfferOf(const Record_Ball& row, const std::string& gameBall);
Offer OfferOf(const Record_BrokenEffect& row, const std::string& gameEffect);

/// The relative scroll position that brings item `position` (from 0) of `count` into view, `perLine` to a line: the
/// top while its line is within the first `threshold`, the bottom while it is within the last, else the middle.
float FocusPosition(int position, int count, int perLine, int threshold);
/// The line of item `position`, from 1.
int LineOf(int position, int perLine);

/// The balls gained since the collection was last shown; empties that list.
std::vector<std::string> TakeNewBalls();
/// The default effect is always owned.
void EnsureDefaultEffect();

/// These change the player's choice and tell the running game. `alsoScreens` repeats the news without arguments, which
/// is how the ball screens hear it.
void Use(const Record_Ball& row, bool alsoScreens);
void Use(const Record_BrokenEffect& row, bool alsoScreens);
/// For the next level only, after a video.
void Try(const Record_Ball& row, bool alsoScreens);
void Try(const Record_BrokenEffect& row, bool alsoScreens);

enum class Purchase { Bought, TooFewCoins, NotForSale, Owned };
/// Pays and puts it in use; a row already owned is not paid for again, and too few coins open the store.
Purchase Buy(const Record_Ball& row, bool alsoScreens);
Purchase Buy(const Record_BrokenEffect& row, bool alsoScreens);

void OpenStore();

} // namespace vexa::BallCollection
