#pragma once

namespace vexa {

/// What ModuleMngr asks of every long-lived manager.
class IModule {
public:
    virtual ~IModule() = default;

    /// Starts the module. The answer is only logged: start-up waits for IsInited.
    virtual bool Init() = 0;
    /// Stops it. This may come without Init.
    virtual void Fini() = 0;
    virtual bool IsInited() const = 0;
    /// Every frame from the first, also before Init.
    virtual void LogicFrame() = 0;
    /// Every frame, ahead of LogicFrame, while IsInited is true.
    virtual void Update() = 0;
    /// This and the following come only once all modules are up.
    virtual void LateUpdate() = 0;
    virtual void FixedUpdate() = 0;
    virtual void OnDrawGizmos() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
};

} // namespace vexa
