#pragma once

namespace vexa {

/// What the player entered. The live events all run as normal games, so this is not the same as GameType.
enum class GameMode { Normal, Classics, StarCollect, Combine, Weekly, ClearOneLife };

enum class GameSceneState { MainScene, BattleScene };

/// Where the player is, noted for the shop's analytics.
struct GameInfo {
    GameSceneState scene = GameSceneState::MainScene;
    int current_level = 0;
};

} // namespace vexa
