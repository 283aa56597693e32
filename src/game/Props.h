#pragma once

#include "data/ConsumeWay.h"

namespace vexa {

class Game_Normal;

/// What the props cost and do. The turn states and the buffs that grant a prop for free both come here.
namespace Props {

/// Uses one that the player owns, or else takes its price in coins. The sender has checked that the player can pay.
/// Does nothing for a prop used for free.
void Charge(bool free, const char* propId, ConsumeWay way);
/// Takes the price of clearing three lines, less a discount in tenths.
void ChargeClearThreeLines(int discount);
/// Charges for a rollback and shows it; the caller restores the board.
void PayForRollback(bool free);

/// How often the missile damages a brick that covers several cells.
enum class Strike { OncePerBrick, OncePerCell };
void FireMissile(Game_Normal& game, Strike strike);
/// Each starts from the lowest line that holds a live brick.
void ClearOneLine(Game_Normal& game);
void ClearThreeLines(Game_Normal& game);
/// Lays a shield over the return line that sends back that many balls.
void RaiseShield(Game_Normal& game, int bounces);
/// Adds half as many balls again, and five more, for one volley.
void AddExtraBalls(Game_Normal& game);

} // namespace Props
} // namespace vexa
