#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/engine/Component.h"

namespace vexa {

/// Who is logged in, for development scenes that run without GlobalData.
struct ClientData : Singleton<ClientData> {
    std::string deviceId;
    std::string sceneId;
    std::string userId;
    std::string token;
    std::string playerId;

private:
    friend class Singleton<ClientData>;
    ClientData() = default;
};

/// A place in the scene to leave the details of a bounce, to be looked at in a debugger. It does nothing itself.
struct GameDebug : Component {
    struct SBulletDebug {
        int id = 0;
        Ref<SceneObject> parent;
    };
    struct SRoadDebug {
        int id = 0;
        int childCount = 0;
    };

    float dot = 0;
    bool found = false;
    float dist = 0;
    Vec2 normal{};
    float angle = 0;
    Color c;
    bool showBUG = false;
    Ref<Component> lastCollider;
    Ref<Component> currCollider;
    int wayCount = 0;
    std::vector<SBulletDebug> bullets;
    std::vector<SRoadDebug> roads;
};

/// The limits between which a tool lets a range be edited.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

} // namespace vexa
