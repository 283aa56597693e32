/*
 * Works out the rounds of repeating events by arithmetic from a fixed Monday, and turns the
 * operator's JSON into rules that have been validated. Load chooses the text, Parse reads it and
 * runs Validate, and a violation surfaces as JsonError. RoundsAround and FindRound divide by
 * everyHours and rely on Validate having shown it to be above zero. Both go through NthRound, so a
 * round's id and its times always agree.
 */
#include "backend/Rules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

/// 1970-01-05.
constexpr Millis kFirstMonday = 4 * kDay;
/// The game fetches the schedule once a day.
constexpr Millis kLookAhead = 2 * kDay;

void RequireRule(bool holds, const std::string& complaint) {
    if (!holds)
        throw JsonError(complaint);
}

/// The game credits coins and props only; any other id would end up among the player's props.
bool IsRedeemable(const GiftCode::Reward& reward) {
    constexpr int kLevelJump = 1010;
    // An id that does not parse becomes 0, which is in none of the accepted ranges.
    const int item = text::ParseInt(reward.itemid).value_or(0);
    if (item == kLevelJump)
        return reward.value >= 0 && (reward.commond == "1" || reward.commond == "2" || reward.commond == "3");
    const auto within = [item](int first, int last) { return item >= first && item <= last; };
    return reward.value > 0 && (within(1001, 1009) || within(3001, 3005) || within(69, 71));
}

void Validate(const Rules& rules) {
    // Both tests together force everyHours to be at least 2. With everyHours 24, openHours 23
    // passes and 24 is refused.
    for (const EventRule& event : rules.events)
        RequireRule(event.openHours > 0 && event.openHours < event.everyHours,
                    event.activityId + ": a round must last, and close before the next opens");
    const ContestRule& contest = rules.contest;
    RequireRule(contest.rivals >= 2 && contest.rivals <= contest.rivalIds, "contest: needs from 2 to rivalIds rivals");
    RequireRule(contest.fewestGems > 0 && contest.fewestGems <= contest.mostGems, "contest: the gems are out of order");
    for (const GiftCode& gift : rules.giftCodes)
        RequireRule(!gift.code.empty() && std::ranges::all_of(gift.reward, IsRedeemable),
                    "giftCodes: a code is empty, or has a reward that the game cannot credit");
}

} // namespace

// Ids are odd because star collect picks its set of levels by an id's last digit: 1, 3, 5 or any other.
Round EventRule::NthRound(std::int64_t index) const {
    // With firstHour 0 and everyHours 168, index 1 gets id 3 and opens on 1970-01-12. The index is
    // 64 bits wide, so the products are too.
    const Millis opens = kFirstMonday + (firstHour + index * everyHours) * kHour;
    return {2 * index + 1, opens, opens + openHours * kHour};
}

std::optional<Round> EventRule::FindRound(std::string_view id) const {
    const int number = text::ParseInt(id).value_or(0);
    const std::int64_t lastIndex = std::numeric_limits<int>::max() / everyHours; // Keeps the times from overflowing.
    // Undoes NthRound's numbering: id 7 gives index 3. Zero and even ids fail the test, and so do
    // negative ones, whose remainder is 0 or -1.
    return number % 2 == 1 && number / 2 <= lastIndex ? std::optional(NthRound(number / 2)) : std::nullopt;
}

std::vector<Round> EventRule::RoundsAround(Millis now) const {
    // Before the first opening the difference is negative and is raised to 0, so the list starts
    // with round 0.
    std::int64_t index = std::max<Millis>(now - NthRound(0).opens, 0) / (everyHours * kHour);
    std::vector<Round> rounds{NthRound(index)};
    // The next round is added whatever its distance. With a round every 24 hours and one opened an
    // hour ago, the one after next opens in 47 hours and is added too; the following, in 71, is
    // not.
    do {
        rounds.push_back(NthRound(++index));
    } while (NthRound(index + 1).opens < now + kLookAhead);
    return rounds;
}

void EventRule::Fields(JsonFields& field) {
    field("activityId", activityId)("firstHour", firstHour)("openHours", openHours)("everyHours", everyHours);
    field("confige", confige);
}

void ContestRule::Fields(JsonFields& field) {
    field("rivals", rivals)("rivalIds", rivalIds)("mostGems", mostGems)("fewestGems", fewestGems);
}

void GiftCode::Fields(JsonFields& field) {
    field("code", code)("reward", reward)("validFrom", validFrom)("validUntil", validUntil)("maxUses", maxUses);
}

void Rules::Fields(JsonFields& field) {
    field("settings", settings)("daily", daily)("events", events)("contest", contest)("giftCodes", giftCodes);
}

std::string_view Rules::ShippedText() {
    // The included text stands inside the return statement, so it has to be an expression without
    // a semicolon.
    return
#include "ShippedRules.inc"
        ;
}

Rules Rules::Parse(std::string_view text) {
    Rules rules = FromJsonText<Rules>(text);
    Validate(rules);
    return rules;
}

Rules Rules::Load(const std::string& path) {
    std::ifstream file(path);
    try {
        // An empty path, as PathIn gives without a data folder, cannot be opened and so leads to
        // the shipped rules.
        return file ? Parse(std::string(std::istreambuf_iterator<char>(file), {})) : Parse(ShippedText());
    } catch (const JsonError& error) {
        throw JsonError(path + ": " + error.what());
    }
}

const EventRule* Rules::FindEvent(std::string_view activityId) const {
    const auto found = std::ranges::find(events, activityId, &EventRule::activityId);
    // Points into `events`, so it holds only while that vector is unchanged.
    return found == events.end() ? nullptr : &*found;
}

const GiftCode* Rules::FindGiftCode(std::string_view code) const {
    // Only the player's text is trimmed. Of codes that differ in case alone, the first listed
    // wins.
    const auto found = std::ranges::find_if(
        giftCodes, [=](const GiftCode& gift) { return text::EqualsIgnoringCase(gift.code, text::Trim(code)); });
    return found == giftCodes.end() ? nullptr : &*found;
}

} // namespace vexa::backend
