#pragma once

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

} // namespace vexa
