/*
 * Starts the game and then drives its modules frame by frame. OnCreate fills ModuleMngr's list,
 * OnStart switches start-up on, and OnUpdate carries it forward. ModuleMngr works through the list
 * in the order of registration, so the sequence in RegSubModule is also the start-up sequence.
 */
#include "framework/GameMainLogic.h"

#include "config/TableManager.h"
#include "data/DailyTaskManager.h"
#include "data/FuncManager.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/HardwareModule.h"
#include "framework/InputModule.h"
#include "framework/ModuleMngr.h"
#include "framework/TimeManager.h"
#include "framework/resource/ResMngr.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "net/BuglyManager.h"
#include "net/GDPRManager.h"
#include "net/NetworkManager.h"
#include "net/PushManager.h"
#include "platform/engine/Time.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/FBManager.h"
#include "ui/core/UILogo.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(GameMainLogic);

namespace {

constexpr int kStartUpFrameRate = 40; // until HardwareModule raises it

} // namespace

void GameMainLogic::OnCreate() {
    Time::SetTargetFrameRate(kStartUpFrameRate);
    RegSubModule();
    FBManager::Instance().Start();
}

void GameMainLogic::RegSubModule() {
    // Each module may rely on those above it. Nothing below GDPRManager starts until the player has consented.
    ModuleMngr::Register(TimeManager::Instance());
    ModuleMngr::Register(HardwareModule::Instance());
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Register(GameManager::Instance());
    ModuleMngr::Register(GlobalData::Instance());
    ModuleMngr::Register(UIManager::Instance());
    ModuleMngr::Register(SoundManager::Instance());
    // Consent holds back the rest through IsInited: ModuleMngr does not begin the next module
    // while the current one reports false.
    ModuleMngr::Register(GDPRManager::Instance());
    ModuleMngr::Register(BuglyManager::Instance());
    ModuleMngr::Register(SDKManager::Instance());
    ModuleMngr::Register(NetworkManager::Instance());
    ModuleMngr::Register(ActivityManager::Instance());
    ModuleMngr::Register(PushManager::Instance());
    ModuleMngr::Register(FuncManager::Instance());
    ModuleMngr::Register(DailyTaskManager::Instance());
}

void GameMainLogic::OnStart() {
    ModuleMngr::Instance().Init();
}

void GameMainLogic::OnUpdate() {
    ModuleMngr& modules = ModuleMngr::Instance();
    // Inited is tested first, so the flag is left alone until start-up is over. With the operands
    // swapped, the first frame would set it and OnModulesReady would not run.
    if (modules.Inited() && !std::exchange(mLogoHided, true))
        OnModulesReady();
    modules.Update();
    // Start-up advances in here, by at most one module a frame. The 17 modules registered above
    // need at least 17 calls, the 18th finds the last one ready, and OnModulesReady runs in the
    // frame after that.
    modules.LogicFrame();
}

void GameMainLogic::OnModulesReady() {
    UILogo::HideLogo();
    NetworkManager::Instance().subject.Notify(NetEvent::BeginLogin);
}

} // namespace vexa
