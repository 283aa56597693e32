#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "events/Activity.h"
#include "framework/SubModule.h"
#include "framework/Subject.h"

namespace vexa {

/// Owns the live events, ticks them once a second and carries their notices. Everybody reaches an event through it.
class ActivityManager : public SubModule<ActivityManager> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;

    static void UpdateTime();
    /// Lets every event read the user data and the schedule again.
    static void DataChange();

    static bool IsOpen(std::string_view id);
    static std::int64_t RemainTime(std::string_view id);
    /// The event of exactly that class; null before Init.
    template <class T>
    static T* GetActivity() {
        return static_cast<T*>(Find(typeid(T)));
    }

    static void RegisteEvt(Observer<ActivityEvt>& observer) { Instance().mSubject.Register(observer); }
    static void UnRegisteEvt(const Observer<ActivityEvt>& observer) { Instance().mSubject.Unregister(observer); }
    static void SubjectMsg(ActivityEvt event) { Instance().mSubject.Notify(event); }

private:
    friend class Singleton<ActivityManager>;
    ActivityManager() = default;

    static Activity* Find(std::string_view id);
    static Activity* Find(const std::type_info& type);

    std::vector<std::unique_ptr<Activity>> mActivitys;
    double mLastCall = 0;
    Subject<ActivityEvt> mSubject;
};

} // namespace vexa
