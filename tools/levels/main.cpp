// vexa-levels: writes the campaign's level files, holds them against the rules of the game, and lets a bot play them.

#include "levels/bot/Matches.h"
#include "levels/generate/Generate.h"
#include "levels/lint/LevelRules.h"
#include "levels/recipes/Campaign.h"
#include "levels/recipes/TextFile.h"
#include "levels/report/Plot.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vexa::levels {
namespace {

// Run prints this for words that match no command. Read doesn't draw on the text, so a new option
// or a changed default has to be entered here as well.
constexpr const char* kUsage = R"(usage:
  vexa-levels generate RECIPES OUTPUT   write the level files and their table rows
  vexa-levels lint [RECIPES]            hold every level against the rules of the game
  vexa-levels play FIRST LAST [OPTION]  let the bot play those levels of the built game
  vexa-levels tune FIRST LAST [OPTION]  set those levels' strength from the bot's play, into RECIPES/tuning.csv
  vexa-levels endless [OPTION]          let the bot play the endless mode --tries times
  vexa-levels plot RESULTS SVG          chart the difficulty that `play --every-try` measured
options:
  --tries N        tries at each level (default 20)
  --first-try N    start from the Nth try's seed, to measure on other tries than the tuning played (default 0)
  --tolerance N    tune: how many points the win rate may lie from the aim (default 10)
  --step N         only every Nth level from FIRST
  --again          tune levels that were tuned before as well
  --first-win      tune: keep a first win at the strength that each level has, for the levels without one
  --novice         aim as a novice does: straight at the lowest bricks, never off a wall
  --every-try      play all tries, to measure the win rate, rather than stopping at the first win
  --jobs N         copies of the game at once (default: one a core)
  --state FILE     keep the results there, and skip the levels that it holds already
  --recipes DIR    the level recipes (default: the source tree's)
  --driver PATH    the driver program (default: vexa-drive beside this program)
play prints one JSON line a level and exits with 1 when a level was never won.
)";

// The command line once read: the words that are not options, in their order, and the settings
// with defaults where no option was given.
struct Command {
    std::vector<std::string> words;
    MatchOptions match;
    // The default folder is fixed when the program is built; --recipes replaces it.
    std::string recipes = VEXA_LEVEL_RECIPES;
};

// The exception goes up to main, which prints its message and exits with 1.
int NumberOf(const std::string& word) {
    if (const std::optional<int> number = text::ParseInt(word))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
}

// Options may stand before, between or after the words. When one is repeated, the last value
// holds.
Command Read(int argc, char** argv) {
    Command command;
    // hardware_concurrency may return 0 when the number of cores is unknown, and at least one copy
    // of the game has to run.
    command.match.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    // The link is resolved to the real program, so the driver is looked for beside that and not in
    // the current folder or beside a symbolic link.
    command.match.driver = (std::filesystem::canonical("/proc/self/exe").parent_path() / "vexa-drive").string();
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Moves the loop's own index on, so the value isn't read again as a word. The next
        // argument is taken whatever it looks like, even when it starts with dashes.
        const auto value = [&] {
            if (++i >= argc)
                throw std::invalid_argument(word + " needs a value");
            return std::string(argv[i]);
        };
        if (word == "--tries")
            command.match.tries = NumberOf(value());
        else if (word == "--first-try")
            command.match.firstTry = NumberOf(value());
        else if (word == "--tolerance")
            command.match.tolerance = NumberOf(value());
        else if (word == "--step")
            command.match.step = NumberOf(value());
        else if (word == "--again")
            command.match.again = true;
        else if (word == "--first-win")
            command.match.firstWin = true;
        else if (word == "--novice")
            command.match.novice = true;
        else if (word == "--every-try")
            command.match.everyTry = true;
        else if (word == "--jobs")
            command.match.jobs = NumberOf(value());
        else if (word == "--state")
            command.match.stateFile = value();
        else if (word == "--recipes")
            command.recipes = value();
        else if (word == "--driver")
            command.match.driver = value();
        else if (word.starts_with("--"))
            throw std::invalid_argument("there is no option " + word);
        else
            command.words.push_back(word);
    }
    // Tested after the loop, so the order of the two options doesn't matter. The tries use a run
    // of seeds from firstTry on: --first-try 20 with --tries 20 takes seeds 20 to 39 and needs
    // kSeedsPerLevel to be at least 40.
    if (command.match.firstTry < 0 || command.match.tries < 1 ||
        command.match.firstTry + command.match.tries > kSeedsPerLevel)
        throw std::invalid_argument(
            fmt::format("a level has {} tries' seeds: --first-try and --tries must fit within them", kSeedsPerLevel));
    if (command.match.tolerance < 0)
        throw std::invalid_argument("--tolerance cannot be below 0");
    return command;
}

// Returns 0 only when there is no fault, so a build script can stop on the exit code.
int Lint(const std::string& recipes) {
    const Campaign campaign(recipes);
    const std::vector<std::string> faults = CheckCampaign(campaign);
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    // The totals go to the error stream, which leaves standard output with nothing but one fault a
    // line.
    fmt::print(stderr, "{} levels, {} faults\n", campaign.Levels().size(), faults.size());
    return faults.empty() ? 0 : 1;
}

// Reads one JSON result a line, as `play` prints them. A later line for the same level replaces
// the earlier one.
int Plot(const std::string& recipes, const std::string& results, const std::string& output) {
    const Campaign campaign(recipes);
    std::map<int, Measured> levels;
    std::ifstream input(results);
    for (std::string line; std::getline(input, line);) {
        const Json result = Json::Parse(line);
        const int level = result["level"].AsInt();
        // At least 1, so that a result without tries doesn't divide by zero; with no wins it then
        // counts as difficulty 1.
        const int tries = std::max(result["tries"].AsInt(), 1);
        const auto blueprint = campaign.Levels().find(level);
        // The difficulty is the share of tries lost: 5 wins in 20 tries give 0.75. A level that
        // the campaign doesn't hold is still charted, as one that isn't hard.
        levels[level] = {.difficulty = 1 - static_cast<double>(result["wins"].AsInt()) / tries,
                         .isHard = blueprint != campaign.Levels().end() &&
                                   blueprint->second.difficulty != Difficulty::Normal};
    }
    WriteText(output, PlotDifficulty(levels));
    return 0;
}

// Picks the command by its first word and the number of words, and returns the exit code. A known
// command with the wrong number of words falls through to the usage text and 2, which sets a
// misused command line apart from the 1 of a failed check.
int Run(int argc, char** argv) {
    const Command command = Read(argc, argv);
    const std::vector<std::string>& words = command.words;
    const std::string verb = words.empty() ? "" : words[0];
    // Takes its recipes from the words, so --recipes has no effect here.
    if (verb == "generate" && words.size() == 3) {
        Generate(words[1], words[2]);
        return 0;
    }
    // A folder given as the second word goes before --recipes.
    if (verb == "lint" && words.size() <= 2)
        return Lint(words.size() == 2 ? words[1] : command.recipes);
    if (verb == "plot" && words.size() == 3)
        return Plot(command.recipes, words[1], words[2]);
    if (verb == "endless" && words.size() == 1) {
        PlayEndless(command.match);
        return 0;
    }
    if ((verb == "play" || verb == "tune") && words.size() == 3) {
        // A copy, because the level range comes from the words and the command itself is constant.
        MatchOptions options = command.match;
        options.first = NumberOf(words[1]);
        options.last = NumberOf(words[2]);
        if (verb == "tune") {
            TuneLevels(options, command.recipes);
            return 0;
        }
        return PlayLevels(options, command.recipes) ? 0 : 1;
    }
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

} // namespace
} // namespace vexa::levels

int main(int argc, char** argv) {
    // A copy of the game that ends early must end its try, not the whole run.
    std::signal(SIGPIPE, SIG_IGN);
    // Bad options, unreadable numbers and other standard exceptions end here as one line on the
    // error stream, with exit code 1.
    try {
        return vexa::levels::Run(argc, argv);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
