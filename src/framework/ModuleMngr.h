#pragma once

#include <vector>

#include "framework/IModule.h"
#include "framework/Singleton.h"

namespace vexa {

/// Keeps the modules in a fixed order, starts them one a frame, each once the one before it is ready, and passes the
/// frame on to them.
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
    template <class Call>
    void ForEachModule(Call call);

    std::vector<IModule*> mModules;
    std::size_t mBegun = 0; // how many modules have had their Init
    bool mStartInit = false;
    bool mInited = false;
};

} // namespace vexa
