#pragma once

#include "config/TableManager.h"
#include "framework/HardwareModule.h"
#include "framework/InputModule.h"
#include "framework/ModuleDriver.h"
#include "framework/ModuleMngr.h"
#include "framework/TimeManager.h"
#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"

namespace vexa {

class TestEntry final : public ModuleDriver {
    void OnUpdate() override {
        ModuleMngr::Instance().Update();
        ModuleMngr::Instance().LogicFrame();
    }
};

/// Starts the lower half of the game on the built assets, for tests and benchmarks.
inline void StartFramework(Engine& engine) {
    constexpr int kMostStartUpFrames = 100;
    ModuleMngr::Register(TimeManager::Instance());
    ModuleMngr::Register(HardwareModule::Instance());
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Instance().Init();
    SceneObject::Create("Entry").Add<TestEntry>();
    for (int frame = 0; frame < kMostStartUpFrames && !ModuleMngr::Instance().Inited(); ++frame) {
        engine.Settle();
        engine.RunFrame();
    }
    if (!ModuleMngr::Instance().Inited())
        throw std::runtime_error("the framework did not start: have the assets been built?");
    ResMngr::LoadAsset<Template>("Scene/GameConfig")->Instantiate();
}

/// Starts a further module, which gets every frame from then on.
inline void StartModule(IModule& module) {
    ModuleMngr::Register(module);
    module.Init();
}

} // namespace vexa
