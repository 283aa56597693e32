#pragma once

#include "platform/engine/Template.h"
#include "support/PlayerTest.h"
#include "ui/core/UIManager.h"

namespace vexa {

/// A new player's record with the screen manager running, for screens that read and change the player's data.
class PlayerScreenTest : public PlayerTest {
protected:
    PlayerScreenTest() {
        Template(R"(<object name="UIRoot" layer="UI" component="UIRoot"><camera name="CameraUI"/></object>)")
            .Instantiate();
        AddModule(UIManager::Instance());
    }
};

} // namespace vexa
