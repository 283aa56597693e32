#include "events/ActivityManager.h"

#include "data/GlobalData.h"
#include "framework/events/DataEvt.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr double kTickSeconds = 1;

void Announce(DataEvt event) {
    GlobalData::Instance().subject.Notify(event);
}

} // namespace

bool ActivityManager::Init() {
    // TODO: make Activity_PigRank, _GiftPack, _AddBall, _StarCollect, _TimeChest, _Weekly, _ClearOneLife,
    // _ExclusiveOffer
    for (const auto& activity : mActivitys) {
        activity->Init();
        activity->OnActivityOpen = [] { Announce(DataEvt::ActivityOpen); };
        activity->OnActivityClose = [] { Announce(DataEvt::ActivityClose); };
    }
    return true;
}

void ActivityManager::LogicFrame() {
    if (Time::Real() - mLastCall <= kTickSeconds)
        return;
    mLastCall = Time::Real();
    UpdateTime();
    Announce(DataEvt::ActivityTime);
}

void ActivityManager::UpdateTime() {
    for (const auto& activity : Instance().mActivitys)
        activity->UpdateTime();
}

void ActivityManager::DataChange() {
    for (const auto& activity : Instance().mActivitys)
        activity->DataChange();
}

bool ActivityManager::IsOpen(std::string_view id) {
    const Activity* activity = Find(id);
    return activity && activity->IsOpen();
}

std::int64_t ActivityManager::RemainTime(std::string_view id) {
    const Activity* activity = Find(id);
    return activity ? activity->RemainTime() : 0;
}

Activity* ActivityManager::Find(std::string_view id) {
    for (const auto& activity : Instance().mActivitys)
        if (!id.empty() && activity->ActivityId() == id)
            return activity.get();
    return nullptr;
}

Activity* ActivityManager::Find(const std::type_info& type) {
    for (const auto& owned : Instance().mActivitys)
        if (Activity& activity = *owned; typeid(activity) == type)
            return &activity;
    return nullptr;
}

} // namespace vexa
