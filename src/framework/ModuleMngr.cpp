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
void ModuleMngr::ForEachModule(Call call) {
    // By index: a module may register another.
    for (std::size_t i = 0; i < mModules.size(); ++i)
        call(*mModules[i]);
}

void ModuleMngr::Update() {
    ForEachModule([](IModule& module) {
        if (module.IsInited())
            module.Update();
    });
}

void ModuleMngr::LogicFrame() {
    if (mStartInit && !mInited && !mModules.empty())
        StepInit();
    ForEachModule([](IModule& module) { module.LogicFrame(); });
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
    const bool started = next.Init();
    Log::Info("{} Module {} init {}.", Time::LocalText(), NameOf(next), started ? "success" : "failed");
}

void ModuleMngr::LateUpdate() {
    if (mInited)
        ForEachModule([](IModule& module) { module.LateUpdate(); });
}

void ModuleMngr::FixedUpdate() {
    if (mInited)
        ForEachModule([](IModule& module) { module.FixedUpdate(); });
}

void ModuleMngr::OnDrawGizmos() {
    if (mInited)
        ForEachModule([](IModule& module) { module.OnDrawGizmos(); });
}

void ModuleMngr::OnApplicationPause(bool pause) {
    if (mInited)
        ForEachModule([=](IModule& module) { module.OnApplicationPause(pause); });
}

} // namespace vexa
