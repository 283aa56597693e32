#pragma once

#include "data/ActivityData.h"
#include "data/RewardRecords.h"
#include "data/UserData.h"

// What the backend answers: the records inside the `data` of its envelope.
namespace vexa {

/// Everything the backend keeps for the player outside the record, by main key.
struct HttpRespondUserData {
    std::map<std::string, std::vector<UserData>> userData;

    void Fields(JsonFields& field) { field("userData", userData); }
};

struct HttpRespondSignInfo {
    int signTimes = 0;
    std::int64_t lastSignTime = 0;

    void Fields(JsonFields& field) { field("signTimes", signTimes)("lastSignTime", lastSignTime); }
};

/// The answer to a gift code. `state` 0 grants the reward; the refusals are 1 unknown, 2 expired, 3 already redeemed,
/// 4 used up and 5 not yet valid.
struct HttpRespondGiftData {
    std::vector<gift> reward;
    int state = 0;

    void Fields(JsonFields& field) { field("reward", reward)("state", state); }
};

/// A rival in the weekly contest. `id` names a row of the RobotConfige table, and `stoneNum` counts the rival's gems.
struct RobotWeeklyItem {
    int id = 0;
    std::string name;
    std::string icon_name;
    double stoneNum = 0;
    int type = 0;
    int rank_num = 0;

    void Fields(JsonFields& field) {
        field("id", id)("name", name)("icon_name", icon_name);
        field("stoneNum", stoneNum)("type", type)("rank_num", rank_num);
    }
};

// Never read.

struct HttpRespondActivityData {
    std::vector<ActivityData> activityData;

    void Fields(JsonFields& field) { field("activityData", activityData); }
};

struct HttpRespondGiftState {
    std::string giftState;

    void Fields(JsonFields& field) { field("giftState", giftState); }
};

struct HttpRespondGiftTime {
    std::int64_t openGiftTime = 0;

    void Fields(JsonFields& field) { field("openGiftTime", openGiftTime); }
};

struct HttpRespondTime {
    std::int64_t time = 0;

    void Fields(JsonFields& field) { field("time", time); }
};

} // namespace vexa
