#pragma once

#include <map>
#include <string>

namespace vexa::levels {

/// Tries that a level has seeds for; the next level's seeds follow.
constexpr int kSeedsPerLevel = 1000;

/// How the bot goes about a range of levels.
struct MatchOptions {
    int first = 1;
    int last = 1;
    /// Every so many levels from the first: a spread.
    int step = 1;
    int tries = 20;
    /// The first try's place among a level's seeds: a measurement from a later place plays other tries than the
    /// tuning did, so it does not merely repeat the tries that the strength was chosen from.
    int firstTry = 0;
    /// How far, in points, `tune` lets the win rate lie from the aim.
    int tolerance = 10;
    /// Play every try, to measure how often the level is won, instead of stopping at the first win.
    bool everyTry = false;
    /// Tune the levels that have been tuned before as well.
    bool again = false;
    /// Instead of searching the strength, keep the first win at the strength that the level has (weaker only when
    /// it is not won at all), for the levels that have no win yet.
    bool firstWin = false;
    /// Play as a novice does, who aims straight at the lowest bricks.
    bool novice = false;
    int jobs = 1;
    /// Results of levels already played, one line each; those levels are not played again.
    std::string stateFile;
    std::string driver;
};

/// Plays the levels and prints a JSON line for each. Answers whether every level was won at least once. Unless every
/// try is to be played, the first try at a tuned level replays the win that the tuning kept.
bool PlayLevels(const MatchOptions& options, const std::string& recipes);

/// Sets each level's strength so that the bot wins it as often as its place in the campaign asks, and writes the
/// strength, the winning seed and its score into the recipes' tuning. The first group is tuned for a novice, who has to
/// win at least as often as asked. With `firstWin` it records a first win instead, which is much quicker.
void TuneLevels(const MatchOptions& options, const std::string& recipes);

/// Plays the endless mode `tries` times and prints a JSON line a game: how many rounds it lasted and its score.
void PlayEndless(const MatchOptions& options);

/// The strength to play after `strength`, or 0 when none is left worth playing. It is a step away, the way that the
/// last win rate asks; once that would play a strength again, it is half way between the nearest strengths at which
/// the bot won too often and too seldom, and none when those two are neighbours.
int NextStrength(const std::map<int, double>& played, int strength, bool stronger, double step, double target);

/// The share of tries that the bot should win at each level. A novice is asked to win more of the levels that
/// follow the first group than the ordinary bot is.
double TargetWinRate(int level, bool isHard, bool isNovice = false);

} // namespace vexa::levels
