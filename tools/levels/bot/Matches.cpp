#include "levels/bot/Matches.h"

#include "levels/bot/Trial.h"
#include "levels/recipes/Campaign.h"
#include "levels/recipes/TextFile.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace vexa::levels {
namespace {

/// The seed of a level's try; a try can be played again from it alone.
int SeedOf(int level, int attempt) {
    return level * kSeedsPerLevel + attempt;
}

struct LevelOutcome {
    int level = 0;
    int tries = 0;
    int wins = 0;
    int rounds = 0;     ///< The fewest of a win.
    int stars = 0;      ///< The most of a win.
    int seed = 0;       ///< Of the first win.
    int score = 0;      ///< Of the first win.
    double seconds = 0; ///< That the wins took, all together.
    int dry = 0;        ///< The most volleys in a row that broke no brick, in any try.

    void Add(const TrialResult& trial, int trialSeed) {
        ++tries;
        dry = std::max(dry, trial.dry);
        if (!trial.won)
            return;
        if (wins++ == 0) {
            seed = trialSeed;
            score = trial.score;
            rounds = trial.rounds;
        }
        seconds += trial.seconds;
        rounds = std::min(rounds, trial.rounds);
        stars = std::max(stars, trial.stars);
    }

    std::string Line() const {
        return Json(Json::Object{{"level", level},
                                 {"tries", tries},
                                 {"wins", wins},
                                 {"rounds", rounds},
                                 {"stars", stars},
                                 {"seed", seed},
                                 {"seconds", wins > 0 ? static_cast<int>(std::lround(seconds / wins)) : 0},
                                 {"dry", dry}})
            .Dump();
    }
};

/// The first try replays the tuning's win, when there is one.
LevelOutcome PlayTries(const MatchOptions& options, const TrialLevel& level, int winningSeed = 0) {
    LevelOutcome outcome{.level = level.number};
    std::vector<int> seeds;
    if (winningSeed != 0)
        seeds.push_back(winningSeed);
    for (int attempt = options.firstTry; static_cast<int>(seeds.size()) < options.tries; ++attempt)
        if (SeedOf(level.number, attempt) != winningSeed)
            seeds.push_back(SeedOf(level.number, attempt));
    for (const int seed : seeds) {
        try {
            outcome.Add(PlayTrial(options.driver, level, seed, options.novice), seed);
        } catch (const std::exception& fault) {
            // A try that the game could not finish counts as lost; the reason is worth a look.
            fmt::print(stderr, "level {}, seed {}: {}\n", level.number, seed, fault.what());
            outcome.Add({}, seed);
        }
        if (outcome.wins > 0 && !options.everyTry)
            break;
    }
    return outcome;
}

/// Hands the levels to one thread per job; each thread runs its own copy of the game, so the work spreads over
/// the cores.
void ForEachLevel(const std::vector<int>& levels, int jobs, const std::function<void(int)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    for (int job = 0; job < std::max(jobs, 1); ++job)
        workers.emplace_back([&] {
            for (size_t index = next++; index < levels.size(); index = next++)
                work(levels[index]);
        });
    for (std::thread& worker : workers)
        worker.join();
}

std::map<int, std::string> ReadState(const std::string& file) {
    std::map<int, std::string> lines;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        try {
            const Json result = Json::Parse(line);
            lines[result["level"].AsInt()] = line;
        } catch (const std::exception&) {
            // A line cut short when the last run was stopped: that level is played again.
        }
    }
    return lines;
}

struct StrengthSearch {
    LevelTuning best; ///< Without a seed when the level was never won.
    double gap = 2;   ///< Between its win rate and the aim.
};

/// Plays the level at one strength after another: stronger when the bot wins it more often than its place asks,
/// weaker when less, by a step that shrinks each time the search turns back. A search for the first win only plays
/// until then, and makes the level weaker only while it is not won, by a step that shrinks each time.
StrengthSearch SearchStrength(const MatchOptions& options, const Blueprint& blueprint, int strength,
                              const std::string& file) {
    constexpr int kSteps = 8;
    constexpr double kFirstStep = 1.6;
    constexpr double kRounding = 1e-9; // 15 wins of 20 are 5 points off 70%, not a hair more.
    const double tolerance = options.tolerance / 100.0;
    const int level = blueprint.number;
    const bool isFirstGroup = level <= Campaign::kGroupSize;
    MatchOptions every = options;
    every.everyTry = !options.firstWin;
    // Whoever starts the game has to get through the first group, however they aim.
    every.novice = options.novice || isFirstGroup;
    const double target = TargetWinRate(level, blueprint.difficulty != Difficulty::Normal, every.novice);
    double step = kFirstStep;
    std::map<int, double> played; // The win rate at each strength.
    std::optional<bool> wentStronger;
    StrengthSearch search{.best = {.strength = strength}};
    for (int round = 0; round < kSteps && strength > 0; ++round) {
        WriteText(file, blueprint.Build(strength).ToText());
        const LevelOutcome outcome = PlayTries(every, {.number = level, .file = file});
        const double rate = static_cast<double>(outcome.wins) / std::max(outcome.tries, 1);
        played[strength] = rate;
        // The first group may be easier than asked, never harder.
        const double shortfall = isFirstGroup ? std::max(target - rate, 0.0) : std::abs(rate - target);
        const double gap = options.firstWin ? 0 : shortfall;
        if (outcome.wins > 0 && gap < search.gap)
            search = {.best = {.strength = strength,
                               .seed = outcome.seed,
                               .score = outcome.score,
                               .searched = !options.firstWin},
                      .gap = gap};
        const bool closeEnough = isFirstGroup ? gap == 0 : gap <= tolerance + kRounding;
        if (outcome.wins > 0 && (options.firstWin || closeEnough))
            break;
        if (blueprint.fixedStrength > 0)
            break;
        const bool stronger = !options.firstWin && rate > target;
        if (options.firstWin || (wentStronger && *wentStronger != stronger))
            step = std::sqrt(step);
        wentStronger = stronger;
        strength = NextStrength(played, strength, stronger, step, target);
    }
    return search;
}

} // namespace

void PlayEndless(const MatchOptions& options) {
    constexpr int kEndlessSeeds = 900000;
    std::vector<int> games(options.tries);
    std::iota(games.begin(), games.end(), kEndlessSeeds);
    std::mutex mutex;
    ForEachLevel(games, options.jobs, [&](int seed) {
        const TrialResult game = PlayTrial(options.driver, {.endless = true}, seed);
        const std::scoped_lock lock(mutex);
        std::cout << Json(Json::Object{{"seed", seed}, {"rounds", game.rounds}, {"score", game.score}}).Dump()
                  << std::endl;
    });
}

int NextStrength(const std::map<int, double>& played, int strength, bool stronger, double step, double target) {
    const int stepped = static_cast<int>(std::lround(stronger ? strength * step : strength / step));
    const int next = std::max(stepped == strength ? strength + (stronger ? 1 : -1) : stepped, 1);
    if (!played.contains(next))
        return next;
    int tooEasy = 0;
    int tooHard = std::numeric_limits<int>::max();
    for (const auto& [tried, rate] : played) {
        if (rate > target)
            tooEasy = std::max(tooEasy, tried);
        else if (rate < target)
            tooHard = std::min(tooHard, tried);
    }
    if (tooHard == std::numeric_limits<int>::max() || tooHard - tooEasy <= 1)
        return 0;
    const int middle = tooEasy + (tooHard - tooEasy) / 2;
    return played.contains(middle) ? 0 : middle;
}

double TargetWinRate(int level, bool isHard, bool isNovice) {
    constexpr double kFirstGroupRate = 0.95;
    constexpr double kNormalRate = 0.7;
    constexpr double kHardRate = 0.3;
    if (level <= Campaign::kGroupSize)
        return kFirstGroupRate;
    // A beginner who has just got through the first group should win most of the next levels, and still meet
    // the saw: the hard places stay harder than the levels around them.
    struct NoviceBand {
        int last;
        double normal;
        double hard;
    };
    constexpr NoviceBand kNoviceBands[] = {{50, 0.75, 0.45}, {150, 0.55, 0.35}};
    if (isNovice)
        for (const NoviceBand& band : kNoviceBands)
            if (level <= band.last)
                return isHard ? band.hard : band.normal;
    return isHard ? kHardRate : kNormalRate;
}

bool PlayLevels(const MatchOptions& options, const std::string& recipes) {
    const Tuning tuning = ReadTuning(recipes);
    std::map<int, std::string> done =
        options.stateFile.empty() ? std::map<int, std::string>{} : ReadState(options.stateFile);
    std::ofstream state;
    if (!options.stateFile.empty())
        state.open(options.stateFile, std::ios::app);
    std::mutex mutex;
    std::atomic<bool> allWon = true;
    std::vector<int> levels;
    for (int level = options.first; level <= options.last; level += std::max(options.step, 1)) {
        if (const auto line = done.find(level); line != done.end()) {
            std::cout << line->second << std::endl;
            allWon = allWon && Json::Parse(line->second)["wins"].AsInt() > 0;
        } else {
            levels.push_back(level);
        }
    }
    std::atomic<int> finished = 0;
    ForEachLevel(levels, options.jobs, [&](int level) {
        const auto tuned = tuning.find(level);
        const LevelOutcome outcome =
            PlayTries(options, {.number = level}, tuned == tuning.end() || options.everyTry ? 0 : tuned->second.seed);
        const std::scoped_lock lock(mutex);
        allWon = allWon && outcome.wins > 0;
        std::cout << outcome.Line() << std::endl;
        if (state.is_open())
            state << outcome.Line() << std::endl;
        fmt::print(stderr, "[{}/{}] level {}: {} of {} won, {} dry{}\n", ++finished, levels.size(), level, outcome.wins,
                   outcome.tries, outcome.dry, outcome.wins > 0 ? "" : ", NEVER WON");
    });
    return allWon;
}

void TuneLevels(const MatchOptions& options, const std::string& recipes) {
    const Campaign campaign(recipes);
    Tuning tuning = ReadTuning(recipes);
    std::mutex mutex;
    std::vector<int> levels;
    for (int level = options.first; level <= options.last; level += std::max(options.step, 1)) {
        const auto blueprint = campaign.Levels().find(level);
        if (blueprint == campaign.Levels().end())
            continue;
        // A fixed strength is not searched, but a first win at it is worth keeping all the same.
        const bool wanted = options.firstWin
                                ? options.again || !campaign.HasWin(level)
                                : blueprint->second.fixedStrength == 0 && (options.again || !campaign.IsTuned(level));
        if (wanted)
            levels.push_back(level);
    }
    const std::string folder = (std::filesystem::temp_directory_path() / "vexa-tuning").string();
    std::filesystem::create_directories(folder);
    std::atomic<int> finished = 0;

    ForEachLevel(levels, options.jobs, [&](int level) {
        const Blueprint& blueprint = campaign.Levels().at(level);
        const std::string file = fmt::format("{}/{}.txt", folder, level);
        const StrengthSearch search = SearchStrength(options, blueprint, campaign.TuningOf(level).strength, file);
        std::filesystem::remove(file);
        const std::scoped_lock lock(mutex);
        if (search.best.seed != 0)
            tuning[level] = search.best;
        WriteTuning(recipes, tuning); // After every level, so that a stopped run keeps what it found.
        const std::string how = search.best.seed == 0 ? "NEVER WON"
                                : options.firstWin    ? fmt::format("won at strength {}", search.best.strength)
                                                      : fmt::format("strength {}, {:.0f}% off the aim",
                                                                    search.best.strength, search.gap * 100);
        fmt::print(stderr, "[{}/{}] level {}: {}\n", ++finished, levels.size(), level, how);
    });
}

} // namespace vexa::levels
