#pragma once

#include <string>

namespace vexa {

struct ResultData;

/// Everything that the in-game screens ask of, and tell, the live event that the running level belongs to.
namespace EventLevel {

// Star collect.
int StarCollectNode();
bool WasStarCollectNodePassed();
/// The energy and its maximum, as "3/5".
std::string EnergyText();
bool HasEnergy();
void SpendEnergy();
void OfferEnergy();

// The weekly contest.
std::string WeeklyName();
int WeeklyGemCount();

/// What a weekly win pays.
struct WeeklyPrize {
    /// With the bonus.
    int gems = 0;
    /// Wins in a row before this one.
    int combo = 0;
    int percent = 100;
};
WeeklyPrize WeeklyPrizeFor(int gemsPickedUp);

// Clear-one-life.
std::string OneLifeName();

/// Takes the energy that a live-event level costs as it starts, and counts the weekly entries.
void EnterActivityLevel();
/// Advances or sets back the event of the current mode, if it has one.
void BookResult(const ResultData& result);
/// Books a game given up midway, in any mode.
void BookQuit(const ResultData& result);
/// Where leaving a level, or accepting its loss, costs progress, these open the event's own warning and answer true.
bool WarnOfQuit();
bool WarnOfLoss();

} // namespace EventLevel
} // namespace vexa
