#pragma once

#include "framework/ModuleDriver.h"
#include "framework/Singleton.h"

namespace vexa {

/// An entry for development scenes, in place of GameMainLogic: the first use adds an object to the scene that runs
/// whichever modules have been registered.
class EntryHelper : public Singleton<EntryHelper> {
public:
    static constexpr const char* kVersion = "1.0.0";

    static void Run() { Instance(); }
    template <class T>
    static T& CreateModule() {
        return Instance().mBehaviour->Object().Add<T>();
    }
    static TaskId StartRoutine(Routine routine) { return Instance().mBehaviour->StartRoutine(std::move(routine)); }

private:
    friend class Singleton<EntryHelper>;
    EntryHelper();

    class EntryBehaviour final : public ModuleDriver {
        void OnCreate() override;
        void OnUpdate() override;
        static Routine RunLogicFrames();
    };

    Ref<EntryBehaviour> mBehaviour;
};

} // namespace vexa
