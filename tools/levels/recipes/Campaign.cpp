/*
 * Assembles the levels once, in the Campaign constructor, and afterwards answers const queries by
 * number. Designed levels enter mLevels first, so composing fills just the campaign numbers they
 * leave free, and the weeklies follow. Learning from the tuning comes last, because it compares
 * tuned strengths with the guesses of finished levels. Build and StarScores both go through
 * TuningOf, which settles strength and score on demand from the tuning record, the designer's
 * choice or a corrected guess.
 */
#include "levels/recipes/Campaign.h"

#include "levels/recipes/Composer.h"
#include "platform/base/RandomStream.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vexa::levels {
namespace {

constexpr int kFestivalPlace = 8;
constexpr int kHardEvery = 5;
constexpr int kSequelEvery = 4;
/// The weekly contest opens early: its first grade holds what is known by then, and each grade some more.
constexpr int kFirstWeeklyStage = 25;
constexpr int kStagesPerGrade = 10;

/// The share of the bot's score that earns three stars, in percent. The first group is more generous.
constexpr int kThreeStarShare = 85;
constexpr int kFirstThreeStarShare = 65;

/// Deals the motifs so that each waits as long as it can before it comes again, yet never in the same order.
class MotifDeck {
public:
    explicit MotifDeck(const std::vector<Recipe>& motifs) {
        for (const Recipe& motif : motifs)
            mQueue.push_back(&motif);
        mRandom.Shuffle(mQueue);
    }

    // Passes over 0 to 11 suitable motifs, starting with the longest waiting, and deals the next
    // suitable one: with toSkip at 2, the third. Motifs that do not suit leave the count alone. It
    // throws when no more than toSkip motifs suit, so only 12 suitable ones guarantee a deal.
    const Recipe* Deal(const std::function<bool(const Recipe&)>& suits) {
        constexpr int kChoices = 12;
        int toSkip = mRandom.Range(0, kChoices);
        const auto dealt =
            std::ranges::find_if(mQueue, [&](const Recipe* motif) { return suits(*motif) && toSkip-- == 0; });
        if (dealt == mQueue.end())
            throw std::runtime_error("there are too few motifs");
        // Moves the dealt motif to the back while the others keep their order of waiting.
        std::rotate(dealt, dealt + 1, mQueue.end());
        return mQueue.back();
    }

private:
    RandomStream mRandom;
    std::vector<const Recipe*> mQueue;
};

/// Each group is a saw: two hard levels and a very hard finale, with a festival of special bricks half way.
Order OrderFor(int number) {
    const int place = number % Campaign::kGroupSize;
    Order order{.number = number, .stage = number};
    // Has to be tested before the hard places, since 0 is a multiple of 5 too. Level 30 has place
    // 0, level 20 place 5 and level 23 place 8.
    if (place == 0) {
        order.difficulty = Difficulty::VeryHard;
        order.type = LevelType::Finale;
    } else if (place % kHardEvery == 0) {
        order.difficulty = Difficulty::Hard;
    } else if (place == kFestivalPlace) {
        order.type = LevelType::Festival;
    }
    return order;
}

// Turns 1048 into 1040, but anything below 10 into 10, so that a won level gets no threshold of 0,
// the value that stands for no score.
int RoundedDown(int score) {
    constexpr int kScoreStep = 10;
    return std::max(score / kScoreStep, 1) * kScoreStep;
}

} // namespace

Campaign::Campaign(const std::string& folder)
    : mBook(RecipeBook::Read(folder)), mTuning(ReadTuning(folder)), mLengths(ReadLengths(folder)) {
    for (const Recipe& recipe : mBook.levels)
        if (!mLevels.emplace(recipe.number, Blueprint::Designed(recipe)).second)
            throw std::runtime_error("level " + std::to_string(recipe.number) + " is designed twice");
    ComposeCampaign();
    ComposeWeeklies();
    LearnFromTuning();
}

void Campaign::LearnFromTuning() {
    for (const auto& [number, tuned] : mTuning) {
        const auto level = mLevels.find(number);
        // A fixed strength says nothing about how far the guess is off, so those levels are passed
        // over. A tuned 30 against a guess of 20 is kept as 1.5.
        if (tuned.searched && level != mLevels.end() && level->second.fixedStrength == 0 && number <= kLevels)
            mCorrections[level->second.difficulty][number] =
                static_cast<double>(tuned.strength) / level->second.GuessStrength();
    }
}

double Campaign::CorrectionAt(int number) const {
    const auto corrections = mCorrections.find(mLevels.at(number).difficulty);
    if (corrections == mCorrections.end() || corrections->second.empty())
        return 1;
    const std::map<int, double>& known = corrections->second;
    const auto above = known.lower_bound(number);
    if (above == known.begin())
        return above->second;
    const auto below = std::prev(above);
    if (above == known.end())
        return below->second;
    const double share = static_cast<double>(number - below->first) / (above->first - below->first);
    return below->second + (above->second - below->second) * share;
}

bool Campaign::IsTuned(int number) const {
    const auto tuned = mTuning.find(number);
    return tuned != mTuning.end() && tuned->second.searched;
}

bool Campaign::HasWin(int number) const {
    return mTuning.contains(number);
}

void Campaign::ComposeCampaign() {
    const Syllabus syllabus(mBook);
    MotifDeck deck(mBook.motifs);
    for (int number = 1; number <= kLevels; ++number) {
        // A designed level takes nothing from the deck, so designing one more changes what later
        // levels are dealt.
        if (mLevels.contains(number))
            continue;
        Order order = OrderFor(number);
        const auto isKnown = [&](const Recipe& motif) { return syllabus.KnowsAllOf(number, motif); };
        order.motif = deck.Deal(isKnown);
        if (number % kSequelEvery == 0 && order.motif->belts.empty())
            order.sequel = deck.Deal([&](const Recipe& motif) {
                return motif.drawing.Width() == LevelData::kStandardColumns && CanWait(motif) && isKnown(motif);
            });
        Blueprint level = Compose(order, mBook, syllabus);
        // Only once the level is composed, so that the motifs dealt to every level stay as they are.
        if (const auto length = mLengths.find(number); length != mLengths.end())
            mRowsDropped[number] = level.KeepRows(length->second);
        // Follows the cutting of rows, so that irons are judged only by the bricks that remain.
        level.LeaveOutIronsHoldingBricks();
        mLevels.emplace(number, std::move(level));
    }
}

void Campaign::ComposeWeeklies() {
    constexpr int kFirstHardGrade = 4;
    const Syllabus syllabus(mBook);
    for (const Recipe& weekly : mBook.weeklies) {
        const auto motif = std::ranges::find(mBook.motifs, weekly.name, &Recipe::name);
        if (motif == mBook.motifs.end())
            throw std::runtime_error("there is no motif " + weekly.name);
        const int grade = weekly.Number("grade");
        // Grade 1 gives stage 25, grade 4 stage 55 and the first hard level. The motif is named by
        // the recipe, so neither the deck nor the syllabus has a say in it.
        const Order order{.number = weekly.number,
                          .stage = kFirstWeeklyStage + (grade - 1) * kStagesPerGrade,
                          .motif = &*motif,
                          .difficulty = grade >= kFirstHardGrade ? Difficulty::Hard : Difficulty::Normal,
                          .gems = weekly.Number("gems")};
        Blueprint level = Compose(order, mBook, syllabus);
        level.LeaveOutIronsOutOfReach();
        mLevels.emplace(weekly.number, std::move(level));
    }
}

LevelTuning Campaign::TuningOf(int number) const {
    const Blueprint& level = mLevels.at(number);
    const auto tuned = mTuning.find(number);
    // With a fixed strength, a record counts only if it was made at that same strength; otherwise
    // its score would belong to a different level.
    if (tuned != mTuning.end() && (level.fixedStrength == 0 || level.fixedStrength == tuned->second.strength))
        return tuned->second;
    if (level.fixedStrength > 0)
        return {.strength = level.fixedStrength};
    // A level that the bot has not played leans to the easy side: better a little easy than never won.
    constexpr double kCaution = 0.8;
    // A guess of 50 with a correction of 1.2 gives 60, and caution brings it to 48.
    const double strength = level.GuessStrength() * CorrectionAt(number) * kCaution;
    return {.strength = std::max(static_cast<int>(std::lround(strength)), 1)};
}

LevelData Campaign::Build(int number) const {
    return mLevels.at(number).Build(TuningOf(number).strength);
}

std::array<int, 3> Campaign::StarScores(int number) const {
    const int score = TuningOf(number).score;
    if (score == 0)
        return {};
    // A score of 1234 on level 100 gives 1048 here, and thresholds of 260, 690 and 1040.
    const int three = score * (number <= kGroupSize ? kFirstThreeStarShare : kThreeStarShare) / 100;
    return {RoundedDown(three / 4), RoundedDown(three * 2 / 3), RoundedDown(three)};
}

// Takes the recipe's own strength and clears the ramp, so neither the tuning nor a row's height
// changes the bricks of a demonstration.
LevelData BuildDemo(const Recipe& guide) {
    Blueprint demo = Blueprint::Designed(guide);
    demo.number = 0;
    demo.ramp = 0;
    return demo.Build(demo.fixedStrength);
}

} // namespace vexa::levels
