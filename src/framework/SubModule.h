#pragma once

#include "framework/IModule.h"
#include "framework/Singleton.h"

namespace vexa {

/// The base of every module: a singleton that does nothing until it overrides something. Start-up never gets past a
/// module that leaves IsInited as it is.
template <class T>
class SubModule : public Singleton<T>, public IModule {
public:
    bool Init() override { return false; }
    void Fini() override {}
    bool IsInited() const override { return false; }
    void LogicFrame() override {}
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
    void OnDrawGizmos() override {}
    void OnApplicationPause(bool /*pause*/) override {}

protected:
    SubModule() = default;
};

} // namespace vexa
