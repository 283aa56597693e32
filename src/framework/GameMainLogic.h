#pragma once

#include "framework/ModuleDriver.h"

namespace vexa {

/// The entry of the game, in the start scene. It brings the modules up behind the logo, and then starts the login.
class GameMainLogic final : public ModuleDriver {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    static void RegSubModule();
    static void OnModulesReady();

    bool mLogoHided = false;
};

} // namespace vexa
