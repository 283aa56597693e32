#pragma once

#include <string>

#include "ui/core/ScreenParam.h"

namespace vexa {

/// The ways out of a running game. Each one ends the game, closes every screen, opens the next one and gives an
/// interstitial its turn.
namespace GameFlow {

/// `page` is the page of the main screen to arrive on.
void GoHome(ScreenParam page = {});
/// Goes back to where games of this mode are started from.
void GoToLauncher();
/// Goes back there from a game that could not start, and tells the player so.
void LeaveUnplayable();
/// Goes to the map, scrolled to that level.
void GoToMap(int level);
/// Starts the current mode again; a campaign level goes by way of its preview.
void PlayAgain(int level);
void PlayAgainWithExtraBalls(int level);

/// Whether the player has what playing again costs. If not, it is offered for sale.
bool CanPlayAgainOrOfferEnergy();
/// Whether the player has that many coins. If not, the store opens.
bool CanAffordOrOpenStore(double price);
void OpenStore();
void OpenPreview(int level);

/// What the running game is called in headings: "Level 12", "Endless".
std::string Title(int level);

} // namespace GameFlow
} // namespace vexa
