/*
 * Starts and ends the one running game and passes frames and pauses on to it. PlayGame makes a
 * fresh pool, then the game, builds its board, joins it to the play scene and starts it. LeaveGame
 * goes the other way and must run before another start is accepted, even after a start that failed
 * once the game was made.
 */
#include "game/GameManager.h"

#include "board/effects/SceneEffectManager.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/resource/GameObjectPool.h"
#include "framework/resource/ResMngr.h"
#include "game/GameDataRecord.h"
#include "game/Game_Normal.h"
#include "game/LevelDataManager.h"
#include "game/classic/Game_Classic.h"
#include "game/merge/Game_Combine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

namespace vexa {
namespace {

std::shared_ptr<LevelData> LoadLevel(int levelId) {
    LevelDataManager::Instance().LoadLevelData(levelId);
    return LevelDataManager::Instance().CurrentLevelData();
}

std::unique_ptr<GameBase> MakeGame(GameType type, const LevelData* level) {
    switch (type) {
    case GameType::Normal:
        // A designed level of the standard width gets the plain board; one of another width gets
        // the class that takes its size and scale from the level.
        if (level->mColumn == LevelData::kStandardColumns)
            return std::make_unique<Game_Normal>();
        return std::make_unique<Game_Multi>();
    case GameType::Classics:
        return std::make_unique<Game_Classic>();
    case GameType::Combine:
        return std::make_unique<Game_Combine>();
    default:
        throw std::invalid_argument(fmt::format("no game is started as type {}", static_cast<int>(type)));
    }
}

} // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::LogicFrame() {
    if (mGameIns)
        mGameIns->Update();
}

void GameManager::FixedUpdate() {
    if (mGameIns)
        mGameIns->FixedUpdate();
}

bool GameManager::PlayGame(GameType type, int levelId) {
    if (mGameIns) {
        Log::Info("当前游戏尚未结束 不能开启新的游戏");
        return false;
    }
    try {
        MakePool();
        StartGame(type, levelId);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("游戏玩法启动异常 {}", failure.what());
        return false;
    }
}

void GameManager::MakePool() {
    mHolder = ResMngr::CreateHolder();
    // The pool's factory holds its own share of the holder, so the holder lives as long as the
    // factory does. A path that does not load gives null.
    mPool = std::make_unique<GameObjectPool>("Game", [holder = mHolder](const std::string& path) -> SceneObject* {
        const auto source = holder->LoadAsset<Template>(path);
        return source ? &source->Instantiate() : nullptr;
    });
}

void GameManager::StartGame(GameType type, int levelId) {
    SceneObject* root = Scene::Find("UIRoot");
    if (!root)
        throw std::runtime_error("the scene has no UIRoot");
    // The other types are handed a null level.
    std::shared_ptr<LevelData> level = type == GameType::Normal ? LoadLevel(levelId) : nullptr;
    mGameIns = MakeGame(type, level.get());
    mGameIns->Init(*root, std::move(level));
    // The game joins after Init, so no scene event reaches it before its board stands.
    mGameIns->JoinScene(mSubject);
    mGameIns->Start();
    ActivityManager::Instance().SubjectMsg(ActivityEvt::GameBegin);
}

void GameManager::LeaveGame(bool cutShort) {
    if (!cutShort)
        GlobalData::SettleContinue(); // a level left in the ordinary way has had what a continue bought
    if (mGameIns) {
        Guard([this] { mGameIns->Stop(); });
        mGameIns->Clock().Clear(); // nothing that the game asked for runs once it is left
        mGameIns->LeaveScene();
        // The game may be on the call stack here, so it is retired and not deleted at once.
        Engine::Retire(std::move(mGameIns));
    }
    mDataRecord.clear();
    SceneEffectManager::Instance().Release();
    if (mHolder)
        mHolder->Dispose();
    if (mPool)
        mPool->Dispose();
    Engine::Retire(std::move(mPool));
    LevelDataManager::Instance().ReleaseLevelData();
}

void GameManager::PauseGame(bool bPause) {
    if (mGameIns)
        mGameIns->Pause(bPause);
}

void GameManager::SaveGameData() {
    // A game that keeps no snapshots answers null from Save, and nothing is added.
    if (auto snapshot = mGameIns ? mGameIns->Save() : nullptr)
        mDataRecord.push_back(std::move(snapshot));
}

} // namespace vexa
