#pragma once

#include "framework/EventPayload.h"

namespace vexa {

/// News about the live events, sent by ActivityManager.
enum class ActivityEvt {
    GameBegin,
    ActivityDataCallBack,
    LoginDataCallBack,
    StarCollectDataChange,
    WeeklyDataChange,
    ClearOneLifeDataChange,
};

/// None of them carries values.
template <>
inline constexpr int kEventCount<ActivityEvt> = static_cast<int>(ActivityEvt::ClearOneLifeDataChange) + 1;

} // namespace vexa
