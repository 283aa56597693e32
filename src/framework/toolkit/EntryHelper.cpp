/*
 * Runs the registered modules from one scene object. Updates are passed on from OnUpdate, while
 * initialisation and logic frames belong to a routine started in OnCreate.
 */
#include "framework/toolkit/EntryHelper.h"

#include "framework/HardwareModule.h"
#include "framework/ModuleMngr.h"

namespace vexa {

EntryHelper::EntryHelper() : mBehaviour(&SceneObject::Create("__FRAMEWORK__").Add<EntryBehaviour>()) {}

void EntryHelper::EntryBehaviour::OnCreate() {
    StandardizationScreen();
    HardwareModule::LimitFrameRate();
    StartRoutine(RunLogicFrames());
}

void EntryHelper::EntryBehaviour::OnUpdate() {
    ModuleMngr::Instance().Update();
}

Routine EntryHelper::EntryBehaviour::RunLogicFrames() {
    co_await Wait::NextFrame(); // the rest of the scene registers its modules meanwhile
    ModuleMngr::Instance().Init();
    // Init has run once by now, so no logic frame comes before it; each further pass waits for the
    // next frame.
    while (true) {
        Guard([] { ModuleMngr::Instance().LogicFrame(); });
        co_await Wait::NextFrame();
    }
}

} // namespace vexa
