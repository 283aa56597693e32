#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/effects/GameEffect.h"
#include "framework/Singleton.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

/// Shows the short effects of the play scene, taking them from the running game's pool and giving them back when they
/// end. Each owner's effects of one kind keep to the limit and the interval that the effect declares, so a brick that
/// is hit many times a second does not flood the screen.
class SceneEffectManager : public Singleton<SceneEffectManager> {
public:
    static constexpr int kNoOwner = -1;

    /// An owner id that nothing else has.
    int NewOwner() { return ++mLastOwner; }

    /// Shows the effect at a place in the world. Null when the limits refuse it, or no game is running.
    /// An effect that a game shows runs on its clock, so that a pause holds it with the board.
    GameEffect* ShowEffect(std::string_view effectName, Vec2 pos, int id, PausableClock* clock = nullptr);
    GameEffect* ShowEffectPos(Vec2 worldPos, std::string_view effectName) {
        return ShowEffect(effectName, worldPos, kNoOwner);
    }

    /// Takes back the effects whose time is up.
    void ReleaseFinish();
    /// Takes back all of them.
    void Release();
    /// Takes one back early. Nothing happens if it is not showing.
    void ReleaseEffect(const GameEffect* eff);

    /// A panel depth that draws over the screens that are open now.
    static int DepthAboveScreens();

private:
    friend class Singleton<SceneEffectManager>;
    SceneEffectManager() = default;

    /// The live effects of one owner and kind, oldest first. Its rules end with its last effect.
    struct EffectGroup {
        std::string effectName;
        std::vector<Ref<GameEffect>> eftList;
        double lastTime = 0;
        float timeDif = 0;
        int maxCount = 0;

        bool Accepts() const;
    };

    EffectGroup& FindGroup(int id, std::string_view effectName);
    /// A new effect of the group, if its rules allow one now; the group takes its rules from it.
    GameEffect* AddNewEffect(EffectGroup& group);
    GameEffect* CreateEffect(const std::string& effPath);
    SceneObject& Root();
    template <class Predicate>
    void ReleaseIf(Predicate isOver);

    std::map<int, std::vector<EffectGroup>> mEffDict;
    Ref<SceneObject> mEffRoot;
    int mLastOwner = 0;
};

} // namespace vexa
