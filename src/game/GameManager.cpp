#include "game/GameManager.h"

#include "framework/resource/GameObjectPool.h"

namespace vexa {

// TODO: start, run and leave games.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;
void GameManager::LogicFrame() {}
void GameManager::FixedUpdate() {}

} // namespace vexa
