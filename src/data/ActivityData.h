#pragma once

#include <string>

#include "platform/base/JsonFields.h"

namespace vexa {

/// One round of a live event, as the backend's schedule gives it.
struct ActivityData {
    int id = 0;
    std::string activityId;
    std::string openTime; // milliseconds, as text
    std::string closeTime;
    std::string platform;
    std::string andCode;
    std::string iosCode;
    std::string andX86Code;
    std::string confige; // the event's settings, a JSON list
    std::string openNum; // the round's number

    void Fields(JsonFields& field) {
        field("id", id)("activityId", activityId)("openTime", openTime)("closeTime", closeTime);
        field("platform", platform)("andCode", andCode)("iosCode", iosCode)("andX86Code", andX86Code);
        field("confige", confige)("openNum", openNum);
    }
};

} // namespace vexa
