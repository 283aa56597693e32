#pragma once

#include "levels/recipes/Blueprint.h"
#include "levels/recipes/Lengths.h"
#include "levels/recipes/Tuning.h"

#include <array>
#include <map>

namespace vexa::levels {

/// All the levels that the recipes yield: the campaign's, then the weekly contest's.
class Campaign {
public:
    static constexpr int kLevels = 3000;
    static constexpr int kGroupSize = 15;
    /// No motif comes twice within so many levels.
    static constexpr int kMotifGap = 30;

    /// Reads the recipe folder. Throws std::runtime_error for a faulty recipe.
    explicit Campaign(const std::string& folder);

    const RecipeBook& Book() const { return mBook; }
    /// By number.
    const std::map<int, Blueprint>& Levels() const { return mLevels; }
    /// The most rows that some composed levels keep, as the recipes ask.
    const Lengths& LengthsAsked() const { return mLengths; }
    /// For each of those that is a composed campaign level: how many rows it dropped.
    const std::map<int, int>& RowsDropped() const { return mRowsDropped; }

    /// A level that the bot has not won has a guessed strength, and no score. The guess is set right by as much as
    /// the nearest tuned levels of the same difficulty had to be.
    LevelTuning TuningOf(int number) const;
    /// Its strength was searched for the win rate that its place asks.
    bool IsTuned(int number) const;
    /// The bot has won it at least once, at the strength that it has, and kept the seed and score of that win.
    bool HasWin(int number) const;
    LevelData Build(int number) const;
    /// The scores for one, two and three stars. All are 0, which leaves them to the game, until the bot has won it.
    std::array<int, 3> StarScores(int number) const;

private:
    void ComposeCampaign();
    void ComposeWeeklies();
    void LearnFromTuning();
    double CorrectionAt(int number) const;

    RecipeBook mBook;
    Tuning mTuning;
    Lengths mLengths;
    std::map<int, int> mRowsDropped;
    std::map<int, Blueprint> mLevels;
    /// For each difficulty, by level: the tuned strength over the guessed one.
    std::map<Difficulty, std::map<int, double>> mCorrections;
};

/// The board that a guide plays.
LevelData BuildDemo(const Recipe& guide);

} // namespace vexa::levels
