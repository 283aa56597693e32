/*
 * Sends a gift code to the server and carries the reward from the answer into the player's items.
 * Redeem's callback hands the body to Receive, which stores a granted reward in the record and
 * tells the bound screen, or credits directly when none is bound. Credit empties the record and
 * pays out the lines, so calling it again finds nothing. Level progress lines take another way:
 * they are applied on the answer and skipped when crediting.
 */
#include "ui/home/settings/GiftCodes.h"

#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "net/HttpRequests.h"
#include "net/HttpResponses.h"
#include "net/ServerAPI.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"

namespace vexa {
namespace {

constexpr const char* kPlatform = "Android";

// A line is paid only with a positive amount and an id found in the item table; the level progress
// id is ruled out first.
bool Creditable(const gift& line) {
    return line.itemid != GiftCodes::kLevelProgress && line.value > 0 && TableManager::GetProp(line.itemid);
}

} // namespace

GiftCodes& GiftCodes::Get() {
    return Engine::Service<GiftCodes>();
}

void GiftCodes::Redeem(const std::string& code) {
    HttpRequestGiftKey request;
    request.GiftKey = code;
    request.userId = GlobalData::UserId();
    request.platform = kPlatform;
    // Not the screen's: a reward that arrives after it closed is still credited.
    request.callback = [code](bool succeeded, const std::string& body, std::int64_t) {
        if (succeeded)
            GiftCodes::Get().Receive(body, code);
    };
    // Sent again until answered, and answered once: a lost answer brings the same reward on the retry.
    GlobalData::SendValue(ServerAPI::ActivityCode, request);
}

void GiftCodes::Receive(const std::string& body, const std::string& code) {
    HttpRespondGiftData answer;
    try {
        answer = FromJsonText<HttpRespondGiftData>(body);
    } catch (const JsonError& error) {
        Log::Error("A gift code's answer cannot be read: {}", error.what());
        return;
    }
    if (answer.state == kGranted) {
        // The record holds one reward, so without this the new one would overwrite the earlier one
        // unpaid.
        Credit(); // an earlier reward that is still open
        for (const gift& line : answer.reward)
            if (line.itemid == kLevelProgress)
                ApplyLevelProgress(line);
        // Level lines are stored too, although already applied; the lines may be moved because the
        // loop above was their last reader.
        GlobalData::SetGiftCodeReward(GiftCodeReward{.code = code, .lines = std::move(answer.reward)});
    }
    // A bound screen is told of refusals as well as grants, and decides itself when to credit.
    if (Answered)
        Answered(answer.state);
    else
        Credit();
}

const std::vector<gift>& GiftCodes::Pending() {
    static const std::vector<gift> kNone;
    const std::optional<GiftCodeReward>& reward = GlobalData::GiftCodeReward();
    return reward ? reward->lines : kNone;
}

void GiftCodes::Credit() {
    std::optional<GiftCodeReward> reward = GlobalData::GiftCodeReward();
    if (!reward)
        return;
    // Taken out of the record in the same save that credits it.
    GlobalData::SetGiftCodeReward(std::nullopt);
    // Works on the local copy, as the record has already been emptied.
    for (const gift& line : reward->lines) {
        if (Creditable(line))
            GlobalData::ActivityCodeProp(line.itemid, line.value);
        else if (line.itemid != kLevelProgress)
            Log::Warning("The gift line {} x {} is not an item", line.itemid, line.value);
    }
    // Sent after the loop, so that starData is read once the lines are credited; it goes out even
    // if no line was payable.
    GlobalData::SendAction(ABAddRewardData{.activityCode = reward->code, .stars = GlobalData::Record().starData});
}

void GiftCodes::ApplyLevelProgress(const gift& line) {
    if (line.value == 0) {
        GlobalData::CloseLevel();
        return;
    }
    const std::optional<int> star = text::ParseInt(line.commond);
    if (!star) {
        Log::Error("The gift line {} has no star count: '{}'", line.itemid, line.commond);
        return;
    }
    SetCurrentLevel(line.value, *star);
}

// The starting level is read once: from 10 to 13 OpenLevel runs three times, and a target at or
// below the current level changes nothing.
void GiftCodes::SetCurrentLevel(int maxLevel, int star) {
    for (int level = GlobalData::CurrentLevel(); level < maxLevel; ++level)
        GlobalData::OpenLevel(star);
}

} // namespace vexa
