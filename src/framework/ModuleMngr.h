#pragma once

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/IModule.h"
#include "framework/Singleton.h"

namespace vexa {

/// Keeps the modules in a fixed order, starts them one a frame, each once the one before it is ready, and passes the
/// frame on to them. A module that throws is logged and misses only its own call.
class ModuleMngr : public Singleton<ModuleMngr> {
public:
    /// The module must outlive the manager's use of it, as singletons do. Registering it again changes nothing.
    static void Register(IModule& module);

    /// Switches start-up on; LogicFrame then carries it out.
    void Init() { mStartInit = true; }
    /// Stops the modules, last first. During start-up, those whose turn has not come are left alone.
    void Fini();
    /// Whether every module has reported ready.
    bool Inited() const { return mInited; }

    void Update();
    void LogicFrame();
    void LateUpdate();
    void FixedUpdate();
    void OnDrawGizmos();
    void OnApplicationPause(bool pause);

private:
    friend class Singleton<ModuleMngr>;
    ModuleMngr() = default;

    void StepInit();
    /// Calls the first `count` modules, each guarded, so that one that throws costs the others nothing.
    template <class Call>
    void ForEachModule(const char* operation, Call call, std::size_t count = std::numeric_limits<std::size_t>::max());
    template <class Call>
    bool Guarded(const IModule& module, const char* operation, Call call);

    std::vector<IModule*> mModules;
    std::size_t mBegun = 0; // how many modules have had their Init
    bool mStartInit = false;
    bool mInited = false;
    /// The last failure written for each module and operation.
    std::map<std::pair<const IModule*, const char*>, std::string> mLastFailures;
};

} // namespace vexa
