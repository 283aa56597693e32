/*
 * Builds the live events, drives them and passes on their news. When a tick is due, the events are
 * updated first and the listeners of GlobalData's subject are told afterwards, so they read fresh
 * state. Init, ticks and data changes run through Attempt, so an event that throws a standard
 * exception does not stop the others.
 */
#include "events/ActivityManager.h"

#include "data/GlobalData.h"
#include "events/addball/Activity_AddBall.h"
#include "events/bank/Activity_PigRank.h"
#include "events/offers/Activity_ExclusiveOffer.h"
#include "events/offers/Activity_GiftPack.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/timechest/Activity_TimeChest.h"
#include "events/weekly/Activity_Weekly.h"
#include "framework/events/DataEvt.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr double kTickSeconds = 1;

void Announce(DataEvt event) {
    GlobalData::Instance().subject.Notify(event);
}

template <class... Activities>
std::vector<std::unique_ptr<Activity>> MakeAll() {
    // Filled by push_back, as an initializer list would have to copy the unique_ptrs. The template
    // order becomes the tick order.
    std::vector<std::unique_ptr<Activity>> all;
    (all.push_back(std::make_unique<Activities>()), ...);
    return all;
}

} // namespace

bool ActivityManager::Init() {
    mActivitys = MakeAll<Activity_PigRank, Activity_GiftPack, Activity_AddBall, Activity_StarCollect,
                         Activity_TimeChest, Activity_Weekly, Activity_ClearOneLife, Activity_ExclusiveOffer>();
    for (const auto& activity : mActivitys) {
        activity->Attempt([&] { activity->Init(); });
        // Set outside Attempt, so an event whose Init failed still has its callbacks when it is
        // ticked later.
        activity->OnActivityOpen = [] { Announce(DataEvt::ActivityOpen); };
        activity->OnActivityClose = [] { Announce(DataEvt::ActivityClose); };
    }
    return true;
}

void ActivityManager::LogicFrame() {
    if (Time::Real() - mLastCall <= kTickSeconds)
        return;
    // Restarts from the present time instead of adding a second, so a stall of 30 seconds is
    // followed by one tick, not thirty.
    mLastCall = Time::Real();
    UpdateTime();
    Announce(DataEvt::ActivityTime);
}

void ActivityManager::UpdateTime() {
    for (const auto& activity : Instance().mActivitys)
        activity->Attempt([&] { activity->UpdateTime(); });
}

void ActivityManager::DataChange() {
    for (const auto& activity : Instance().mActivitys)
        activity->Attempt([&] { activity->DataChange(); });
}

bool ActivityManager::IsOpen(std::string_view id) {
    const Activity* activity = Find(id);
    return activity && activity->IsOpen();
}

std::int64_t ActivityManager::RemainTime(std::string_view id) {
    const Activity* activity = Find(id);
    return activity ? activity->RemainTime() : 0;
}

// Events that run on the device alone share the empty id, so an empty id must match none of them.
Activity* ActivityManager::Find(std::string_view id) {
    for (const auto& activity : Instance().mActivitys)
        if (!id.empty() && activity->ActivityId() == id)
            return activity.get();
    return nullptr;
}

// Compares the dynamic type, which makes the static_cast in GetActivity valid; a class derived
// from T is not found.
Activity* ActivityManager::Find(const std::type_info& type) {
    for (const auto& owned : Instance().mActivitys)
        if (Activity& activity = *owned; typeid(activity) == type)
            return &activity;
    return nullptr;
}

} // namespace vexa
