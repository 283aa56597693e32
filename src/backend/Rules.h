#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/JsonFields.h"

namespace vexa::backend {

/// A length of time, or a moment counted from 1970-01-01 UTC.
using Millis = std::int64_t;
inline constexpr Millis kHour = 3'600'000;
inline constexpr Millis kDay = 24 * kHour;

/// User data: texts by main key and key.
using Values = std::map<std::string, std::map<std::string, std::string>>;

/// One run of a live event.
struct Round {
    std::int64_t id = 0;
    Millis opens = 0;
    Millis closes = 0;
};

/// When a live event runs. Its rounds follow one another for ever, so that nobody has to schedule them.
struct EventRule {
    std::string activityId;
    /// When the first round opens, counted from the start of a Monday.
    int firstHour = 0;
    int openHours = 0;
    int everyHours = 0;
    /// Handed to the game as it stands.
    Json confige = Json::Array();

    /// The round that opened last, which may have closed since, and those that open in the next two days; at least two.
    std::vector<Round> RoundsAround(Millis now) const;
    /// None when `id` names no round.
    std::optional<Round> FindRound(std::string_view id) const;
    void Fields(JsonFields& field);

private:
    Round NthRound(std::int64_t index) const;
};

/// The field of computer players in the weekly contest.
struct ContestRule {
    int rivals = 0;
    /// Rivals are drawn from the ids 1 to this, all of which the game's RobotConfige table must have.
    int rivalIds = 0;
    /// About what the best and the worst rival have at the end of a round.
    int mostGems = 0;
    int fewestGems = 0;

    void Fields(JsonFields& field);
};

struct GiftCode {
    struct Reward {
        std::string itemid;
        int value = 0;
        std::string commond;

        void Fields(JsonFields& field) { field("itemid", itemid)("value", value)("commond", commond); }
    };

    std::string code;
    std::vector<Reward> reward;
    std::optional<Millis> validFrom;
    std::optional<Millis> validUntil;
    /// How many players may redeem it.
    std::optional<int> maxUses;

    void Fields(JsonFields& field);
};

/// Everything an operator decides: the contents of rules.json.
struct Rules {
    /// The same for every player.
    Values settings;
    /// What each player's counters are refilled to every UTC day.
    Values daily;
    std::vector<EventRule> events;
    ContestRule contest;
    std::vector<GiftCode> giftCodes;

    static std::string_view ShippedText();
    /// Throws JsonError for text that is malformed, or rules that could not work.
    static Rules Parse(std::string_view text);
    /// The rules in that file, or the shipped ones when there is no such file.
    static Rules Load(const std::string& path);

    const EventRule* FindEvent(std::string_view activityId) const;
    /// Ignores case and surrounding spaces.
    const GiftCode* FindGiftCode(std::string_view code) const;
    void Fields(JsonFields& field);
};

} // namespace vexa::backend
