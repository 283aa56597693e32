#include "framework/ModuleMngr.h"

#include <algorithm>

#include "framework/ClassName.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

std::string NameOf(const IModule& module) {
    return ClassName(typeid(module));
}

} // namespace

void ModuleMngr::Register(IModule& module) {
    std::vector<IModule*>& modules = Instance().mModules;
    if (std::ranges::find(modules, &module) == modules.end())
        modules.push_back(&module);
}

void ModuleMngr::Fini() {
    const bool startingUp = mBegun > 0 && !mInited;
    // Guarded, so that one failure does not keep the others from saving their state.
    for (std::size_t count = startingUp ? mBegun : mModules.size(); count > 0; --count)
        Guard([&] { mModules[count - 1]->Fini(); });
}

template <class Call>
void ModuleMngr::ForEachModule(const char* operation, Call call, std::size_t count) {
    // By index: a module may register another.
    for (std::size_t i = 0; i < std::min(count, mModules.size()); ++i)
        Guarded(*mModules[i], operation, [&] { call(*mModules[i]); });
}

template <class Call>
bool ModuleMngr::Guarded(const IModule& module, const char* operation, Call call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        // A fault that comes back every frame is written once, and again only when it changes.
        std::string& last = mLastFailures[{&module, operation}];
        if (last != failure.what()) {
            last = failure.what();
            Log::Error("Module {} {} failed: {}", NameOf(module), operation, last);
        }
        return false;
    }
}

void ModuleMngr::Update() {
    ForEachModule("Update", [](IModule& module) {
        if (module.IsInited())
            module.Update();
    });
}

void ModuleMngr::LogicFrame() {
    if (mStartInit && !mInited && !mModules.empty())
        StepInit();
    ForEachModule("LogicFrame", [](IModule& module) { module.LogicFrame(); });
}

void ModuleMngr::StepInit() {
    if (mBegun > 0) {
        const IModule& current = *mModules[mBegun - 1];
        if (!current.IsInited())
            return;
        Log::Info("{} Module {} init success.", Time::LocalText(), NameOf(current));
    }
    if (mBegun == mModules.size()) {
        mInited = true;
        return;
    }
    IModule& next = *mModules[mBegun++];
    bool started = false;
    Guarded(next, "Init", [&] { started = next.Init(); });
    Log::Info("{} Module {} init {}.", Time::LocalText(), NameOf(next), started ? "success" : "failed");
}

void ModuleMngr::LateUpdate() {
    if (mInited)
        ForEachModule("LateUpdate", [](IModule& module) { module.LateUpdate(); });
}

void ModuleMngr::FixedUpdate() {
    if (mInited)
        ForEachModule("FixedUpdate", [](IModule& module) { module.FixedUpdate(); });
}

void ModuleMngr::OnDrawGizmos() {
    if (mInited)
        ForEachModule("OnDrawGizmos", [](IModule& module) { module.OnDrawGizmos(); });
}

// A window hidden during consent or start-up must silence the music too, so this does not wait for start-up to
// finish; it reaches the modules that have started.
void ModuleMngr::OnApplicationPause(bool pause) {
    ForEachModule(
        "OnApplicationPause", [=](IModule& module) { module.OnApplicationPause(pause); },
        mInited ? mModules.size() : mBegun);
}

} // namespace vexa
