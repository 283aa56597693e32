/*
 * Shows effects on a common root above the screens and takes them back when they end. Effects are
 * grouped by owner id and then by path, and a group decides whether one more may be shown.
 * ShowEffect finds the group, takes an object from the pool, places it and starts it. The release
 * methods share ReleaseIf, which also drops handles to effects that have died elsewhere and groups
 * left empty.
 */
#include "board/effects/SceneEffectManager.h"

#include <algorithm>

#include "board/Spawn.h"
#include "framework/resource/GameObjectPool.h"
#include "game/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Panel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// A screen's own panels stay within this much of its depth.
constexpr int kDepthOverScreen = 9;

// Without a pool even a poolable effect is destroyed, so that it does not stay in the scene.
void GiveBack(const GameEffect& effect) {
    GameObjectPool* pool = GameManager::Instance().Pool();
    if (effect.ReleaseToPool() && pool)
        pool->Release(&effect.Object());
    else
        effect.Object().Destroy();
}

} // namespace

// Finished effects count until they are released. With a limit of 3 and three in the list, a
// fourth is refused even if one of them has already ended.
bool SceneEffectManager::EffectGroup::Accepts() const {
    const bool isFull = maxCount > 0 && std::ssize(eftList) >= maxCount;
    return !isFull && Time::Game() - lastTime >= timeDif;
}

int SceneEffectManager::DepthAboveScreens() {
    return UIManager::GetCurrentMaxDepth() + kDepthOverScreen;
}

GameEffect* SceneEffectManager::ShowEffect(std::string_view effectName, Vec2 pos, int id, PausableClock* clock) {
    // Checked before FindGroup so that no group is made in vain; CreateEffect relies on it when it
    // uses the pool.
    if (!GameManager::Instance().Pool())
        return nullptr;
    GameEffect* effect = AddNewEffect(FindGroup(id, effectName));
    if (!effect)
        return nullptr;
    effect->Object().SetWorldPosition(pos);
    // Comes before Play, which notes its start time on this clock. With null the effect runs on
    // game time.
    effect->Object().SetClock(clock);
    effect->Play();
    return effect;
}

// Adds the group if it is new. The reference points into a vector, so it holds until another group
// is added for the same owner.
SceneEffectManager::EffectGroup& SceneEffectManager::FindGroup(int id, std::string_view effectName) {
    std::vector<EffectGroup>& groups = mEffDict[id];
    const auto group = std::ranges::find(groups, effectName, &EffectGroup::effectName);
    return group != groups.end() ? *group : groups.emplace_back(EffectGroup{.effectName = std::string(effectName)});
}

GameEffect* SceneEffectManager::AddNewEffect(EffectGroup& group) {
    GameEffect* effect = group.Accepts() ? CreateEffect(group.effectName) : nullptr;
    if (!effect)
        return nullptr;
    group.eftList.emplace_back(effect);
    group.lastTime = Time::Game();
    // The limits are declared by the effect itself, so a group learns them from the first one it
    // creates.
    group.timeDif = effect->ShowTimeDif();
    group.maxCount = effect->MaxInstCount();
    return effect;
}

GameEffect* SceneEffectManager::CreateEffect(const std::string& effPath) {
    SceneObject* object = GameManager::Instance().Pool()->GetObj(effPath);
    if (!object)
        return nullptr;
    auto* effect = object->Get<GameEffect>();
    if (!effect) {
        Log::Error("{} has no GameEffect", effPath);
        // Destroyed and not given back, so that the pool cannot hand out the unusable object
        // again.
        object->Destroy();
        return nullptr;
    }
    object->SetName(effPath);
    PutUnder(*object, &Root());
    return effect;
}

SceneObject& SceneEffectManager::Root() {
    // The root may be destroyed along with the UI above it; the next effect then makes a new one.
    // The depth is taken at that moment: with screens up to 20 it becomes 29.
    if (!mEffRoot.GetIfAlive()) {
        mEffRoot = &SceneObject::Create("SceneEffects", UIManager::UIRoot());
        mEffRoot->SetLayer(Layer("UI"));
        mEffRoot->Add<Panel>().SetDepth(DepthAboveScreens());
    }
    return *mEffRoot;
}

// Gives back the effects for which `isOver` holds. An emptied group goes with its limits and last
// time, so the next request for that path starts afresh.
template <class Predicate>
void SceneEffectManager::ReleaseIf(Predicate isOver) {
    // Has a side effect, which works because std::erase_if applies it once to each element.
    const auto release = [&isOver](const Ref<GameEffect>& handle) {
        const GameEffect* effect = handle.GetIfAlive();
        if (effect && !isOver(*effect))
            return false;
        if (effect)
            GiveBack(*effect);
        return true;
    };
    for (auto& [owner, groups] : mEffDict) {
        for (EffectGroup& group : groups)
            std::erase_if(group.eftList, release);
        std::erase_if(groups, [](const EffectGroup& group) { return group.eftList.empty(); });
    }
    std::erase_if(mEffDict, [](const auto& entry) { return entry.second.empty(); });
}

void SceneEffectManager::ReleaseFinish() {
    ReleaseIf([](const GameEffect& effect) { return effect.IsFinish(); });
}

void SceneEffectManager::Release() {
    ReleaseIf([](const GameEffect&) { return true; });
}

// Searches the groups of every owner, as the caller passes no id. Null matches no effect, but dead
// handles are still cleared away.
void SceneEffectManager::ReleaseEffect(const GameEffect* eff) {
    ReleaseIf([eff](const GameEffect& effect) { return &effect == eff; });
}

} // namespace vexa
