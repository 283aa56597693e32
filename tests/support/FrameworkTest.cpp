#include "support/FrameworkTest.h"

#include "framework/HardwareModule.h"
#include "framework/InputModule.h"
#include "framework/ModuleDriver.h"
#include "framework/ModuleMngr.h"
#include "framework/TimeManager.h"
#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr int kMostStartUpFrames = 100;

class TestEntry final : public ModuleDriver {
    void OnUpdate() override {
        ModuleMngr::Instance().Update();
        ModuleMngr::Instance().LogicFrame();
    }
};

} // namespace

FrameworkTest::FrameworkTest() {
    ModuleMngr::Register(TimeManager::Instance());
    ModuleMngr::Register(HardwareModule::Instance());
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Instance().Init();
    SceneObject::Create("Entry").Add<TestEntry>();
    for (int frame = 0; frame < kMostStartUpFrames && !ModuleMngr::Instance().Inited(); ++frame)
        RunFrames();
    if (!ModuleMngr::Instance().Inited())
        throw std::runtime_error("the framework did not start: have the assets been built?");
    ResMngr::LoadAsset<Template>("Scene/GameConfig")->Instantiate();
}

void FrameworkTest::AddModule(IModule& module) {
    ModuleMngr::Register(module);
    module.Init();
}

void FrameworkTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine.Settle();
        engine.RunFrame();
    }
}

void FrameworkTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds * Time::TargetFrameRate())));
}

} // namespace vexa
