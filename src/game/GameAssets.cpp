/*
 * Gives game code short ways to the sound, resource, effect and pointer services, so that callers
 * need not deal with those managers themselves.
 */
#include "game/GameAssets.h"

#include "board/effects/GameEffect.h"
#include "board/effects/SceneEffectManager.h"
#include "framework/resource/ResMngr.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerRouter.h"

namespace vexa {

void GameSound::Play(const char* id) {
    SoundManager::Instance().Play(id);
}

SceneObject& InstantiateAsset(const std::string& path, SceneObject& parent) {
    const auto source = ResMngr::LoadAsset<Template>(path);
    // The result is a reference and cannot stand for a missing template, so this throws where
    // Helper::Instantiate returns null.
    if (!source)
        throw std::runtime_error("there is no template " + path);
    return source->Instantiate(&parent);
}

GameEffect* ShowSceneEffect(const std::string& path, Vec2 worldPos) {
    // The effect is given the current game's clock, or a null clock when no game is running.
    GameBase* game = GameManager::Instance().CurrentGame();
    return SceneEffectManager::Instance().ShowEffect(path, worldPos, SceneEffectManager::kNoOwner,
                                                     game ? &game->Clock() : nullptr);
}

void SetEffectText(GameEffect* effect, std::string text) {
    // A null effect, or one without a Label in its tree, is passed over, so the result of
    // ShowSceneEffect can be handed in unchecked.
    if (Label* label = effect ? effect->Object().GetInTree<Label>() : nullptr)
        label->SetText(std::move(text));
}

bool IsOverInterface(Vec2 screenPos) {
    // Only whether something was hit counts; which object it was is not reported.
    return PointerRouter::HitTest(screenPos, {"UI", "Fuzzy"}) != nullptr;
}

} // namespace vexa
