#include "levels/bot/Trial.h"

#include "levels/bot/Aim.h"
#include "levels/bot/DriveProcess.h"
#include "levels/recipes/Campaign.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexa::levels {
namespace {

/// A level not won by then is lost: the bricks would have come down long before.
constexpr int kMostRounds = 200;
constexpr int kMostEndlessRounds = 2000;
/// Long enough for the start-up, and for the gifts of a player's first hours to have gone.
constexpr const char* kPastTheWelcome = "skip 864000";
/// What a player takes to aim a volley; the bot aims at once.
constexpr double kAimingSeconds = 4;

int StarsOf(DriveProcess& game, int level) {
    const Json record = game.Require("record")["record"];
    const Json* stars = record.Find("starData");
    if (!stars || !stars->IsArray() || level < 1 || static_cast<size_t>(level) > stars->Items().size())
        return 0;
    return stars->Items()[level - 1].AsInt();
}

} // namespace

TrialResult PlayTrial(const std::string& driver, const TrialLevel& level, int seed, bool isNovice) {
    DriveProcess game(driver, seed);
    game.Require("service consent yes");
    game.Require("wait 2");
    game.Require(kPastTheWelcome);
    // The game keeps the stars of the next level to open only, so the levels before it count as passed. An event's
    // level comes after the whole campaign, and a record can hold no level past it.
    std::string passed;
    for (int before = 1; before < std::min(level.number, Campaign::kLevels + 1); ++before)
        passed += before == 1 ? "1" : ",1";
    game.Require(fmt::format("set-record {{\"starData\":[{}]}}", passed));
    if (level.endless)
        game.Require("play-classic");
    else
        game.Require(level.file.empty() ? fmt::format("play {}", level.number) : "play-file " + level.file);
    const BoardGeometry board = BoardGeometry::FromTree(game.Require("tree Grids"));
    Aimer aimer(static_cast<std::uint64_t>(seed) * 2654435761u + 1, isNovice);
    TrialResult result;
    int dryNow = 0;
    for (int round = 0; round < (level.endless ? kMostEndlessRounds : kMostRounds); ++round) {
        const Json seen = game.Require("board");
        result.rounds = seen["round"].AsInt();
        // Each brick broken scores, and nothing else does.
        dryNow = round > 0 && seen["score"].AsInt() == result.score ? dryNow + 1 : 0;
        result.dry = std::max(result.dry, dryNow);
        result.score = seen["score"].AsInt();
        if (const std::string& state = seen["state"].AsString(); state != "State_NL_Aim" && state != "State_CL_Aim")
            break;
        const BoardView view = BoardView::FromBoard(seen);
        const double angle = aimer.Choose(board, view);
        const Json shot = game.Ask(fmt::format("shoot {:.2f}", angle));
        if (!shot["ok"].AsBool())
            break;
        result.seconds += shot["seconds"].AsDouble() + kAimingSeconds;
        if (shot["won"].AsBool()) {
            const Json after = game.Require("board");
            result.won = true;
            result.rounds = after["round"].AsInt();
            result.score = after["score"].AsInt();
            result.stars = StarsOf(game, level.number);
            break;
        }
    }
    if (!result.won && !level.endless)
        result = {.dry = result.dry};
    return result;
}

} // namespace vexa::levels
