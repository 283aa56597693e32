/*
 * Turns moments of play, such as items used, rewards, daily tasks, sign-ins and coin spending,
 * into analytics events and user properties. An event is built field by field in an AnalyticsEvent
 * and leaves with Send, while properties go straight to SDKManager. The methods are largely
 * independent; the state they share is the sign-in answer, which must be noted before
 * TrackSigninDic sends it. ConsumeCoin also refreshes the coin balance, and EnterGame the dates
 * and the day of play.
 */
#include "sdk/analytics/AnalyticsThinkingdata.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/base/Text.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace vexa {

void AnalyticsThinkingdata::TrackLevelUseItem(int level, bool paidWithCoins) {
    AnalyticsEvent event("qd_item");
    // The two flags are opposites: an item is either taken from the player's stock or paid for
    // with coins.
    event.Add("level_name", level).AddFlag("item_if", !paidWithCoins).AddFlag("ruby_If", paidWithCoins);
    event.AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackFrontBattle(const std::string& propId, bool paidWithCoins) {
    AnalyticsEvent event("qd_frontbattle");
    int number = 0;
    // The position in this list is the reported number: Lightning 1, Missile 2, CrossBoom 3.
    // Reordering it changes the reports. An id not listed leaves the field out, but the event is
    // still sent.
    for (const char* id : {PropId::Lightning, PropId::Missile, PropId::CrossBoom}) {
        ++number;
        if (propId == id)
            event.Add("frontbattle_id", number);
    }
    event.Add("frontbattle_use", paidWithCoins ? 2 : 1).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackButtonClick(ButtonType button) {
    AnalyticsEvent("qd_click").Add("button", button).Add("level_name", GlobalData::CurrentLevel()).Send();
}

void AnalyticsThinkingdata::TrackRewardAD(RewardADSource source) {
    AnalyticsEvent("qd_Invideo").Add("video_id", source).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackBall(const std::string& ballId) {
    AnalyticsEvent("qd_balls").Add("ball_num", ballId).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackGetBall(const std::string& ballId, int state) {
    AnalyticsEvent("qd_newball").Add("newball_id", ballId).Add("state", state).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackGetEffect(const std::string& effectId, int state) {
    AnalyticsEvent("qd_effect").Add("effect_id", effectId).Add("state", state).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackGiftBox(GiftBarrierBuff buff, int use) {
    AnalyticsEvent("qd_giftbox").Add("giftbox_id", buff).Add("use", use).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackLuckyBuff(LuckyPropType type, int use) {
    AnalyticsEvent("qd_luckybuff").Add("luckybuff_id", type).Add("use", use).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackQdSpin(int outcomeId) {
    AnalyticsEvent("qd_spin").Add("spin_id", outcomeId).AddTopLevel().Send();
}

void AnalyticsThinkingdata::TrackDailyQuest(const TaskList& tasks) {
    enum class QuestState { Complete = 1, Unfinished, Rerolled };
    for (const auto& task : tasks) {
        const auto* row = TableManager::GetRecord<Record_DailyTask>(task->ID);
        // A task without a table row is skipped alone; the rest of the list is still reported.
        if (!row) {
            Log::Error("TrackDailyQuest Error!");
            continue;
        }
        // Completion is tested before rerolling, so a rerolled task that was then finished counts
        // as complete. With a condition of 5, a value of 5 gives 1 whatever the resets; a value of
        // 3 gives 3 after a reset and 2 without one.
        const QuestState state = task->value >= row->Condition_Value ? QuestState::Complete
                                 : task->reset_count > 0             ? QuestState::Rerolled
                                                                     : QuestState::Unfinished;
        AnalyticsEvent("qd_quest").Add("quest_id", task->ID).Add("quest_state", state).AddTopLevel().Send();
    }
}

void AnalyticsThinkingdata::TrackSigninDic(int videoState) {
    AnalyticsEvent event("qd_signin");
    // The condition tests whether an answer was noted, not what it was, so a noted false is sent
    // too. Taking it out of the member keeps it from being repeated in the next event.
    if (const std::optional<bool> signedIn = std::exchange(mSignedIn, std::nullopt))
        event.Add("signin", *signedIn);
    event.Add("signin_video", videoState).Send();
}

void AnalyticsThinkingdata::TrackLogin() {
    AnalyticsEvent("qd_newlogin").Add("firstLogin", 1).Send();
}

void AnalyticsThinkingdata::EnterGame() {
    SDKManager& sdk = SDKManager::Instance();
    const std::string now = CommonTools::ConversionTimeStamp(CommonTools::ServerNow());
    sdk.UserSetOnce({{"taappinstall", now}});
    sdk.UserSet({{"lastopen", now}});
    SetDaysSinceRegister();
}

void AnalyticsThinkingdata::SetDaysSinceRegister() {
    // A record without a creation time yields -1 and sets nothing; day 0 is a valid value and is
    // sent.
    if (const int day = GlobalData::Record().CreationTime() ? CommonTools::GetInDay() : -1; day >= 0)
        SDKManager::Instance().UserSet({{"days_since_register", day}});
}

void AnalyticsThinkingdata::ConsumeCoin(ConsumeWay way) {
    if (way == ConsumeWay::None)
        return;
    AnalyticsEvent("qd_coin").Add("coinuse_id", way).AddTopLevel().Send();
    // Sends the balance as it is at this moment, so the coins must already be deducted for the new
    // amount to be reported.
    SetRuby();
}

void AnalyticsThinkingdata::SetRuby() {
    SDKManager::Instance().UserSet({{"ruby", GlobalData::Coins()}});
}

void AnalyticsThinkingdata::BreakDownReportRow(const std::string& table, const std::string& row) {
    if (table.empty() || row.empty())
        return;
    // With one separator left, keys and values alternate: "a=1&b=2" becomes a, 1, b, 2. Neither
    // may contain "&" or "=" itself, as that would shift the pairs after it.
    const std::vector<std::string> parts = text::Split(text::ReplaceAll(row, "&", "="), '=');
    AnalyticsEvent event(table);
    // Stepping in pairs with i + 1 in range drops a last key that has no value.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        event.Add(parts[i], parts[i + 1]);
    event.Send();
}

} // namespace vexa
