/*
 * Picks an event's running rounds out of the cached schedule, holds the id and times of the one in
 * force, and files the event's state under the shared activity group.
 */
#include "events/ScheduledActivity.h"

#include "config/CommonTools.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"

namespace vexa {

std::int64_t ScheduledActivity::RemainTime() const {
    // Goes below zero if the closing time passes while mIsOpen is still set.
    return mIsOpen ? mCloseTime - CommonTools::ServerNow() : 0;
}

bool ScheduledActivity::IsScheduled() const {
    return GlobalData::GetActivityData(ActivityId()) != nullptr;
}

std::vector<ActivityData> ScheduledActivity::LiveRows() const {
    std::vector<ActivityData> live;
    // A missing schedule gives an empty list, just like one with no running round; IsScheduled
    // tells them apart.
    if (const auto* rows = GlobalData::GetActivityData(ActivityId()))
        for (const ActivityData& row : *rows)
            if (CommonTools::CheckInTime(TypeExtend::ToInt64(row.openTime), TypeExtend::ToInt64(row.closeTime)))
                live.push_back(row);
    return live;
}

void ScheduledActivity::TakeRow(const ActivityData& row) {
    mRoundId = row.openNum;
    mOpenTime = TypeExtend::ToInt64(row.openTime);
    mCloseTime = TypeExtend::ToInt64(row.closeTime);
}

std::string ScheduledActivity::StoredState(const char* key) {
    return GlobalData::GetUserData(UserMainKey::Activity, key).value_or("");
}

void ScheduledActivity::StoreState(const char* key, std::string value) {
    GlobalData::UpdateUserData(UserMainKey::Activity, UserData{key, std::move(value)});
}

} // namespace vexa
