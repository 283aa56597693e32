#pragma once

#include <memory>
#include <vector>

#include "framework/SubModule.h"
#include "game/GameBase.h"

namespace vexa {

class GameObjectPool;
class ResHolder;

/// Owns the one game that can run at a time, with its pool of effects and its rollback snapshots, and carries the play
/// scene's events between that game and the screens.
class GameManager : public SubModule<GameManager> {
public:
    using Snapshots = std::vector<std::shared_ptr<GameDataRecord>>;

    ~GameManager() override;

    bool Init() override { return true; }
    bool IsInited() const override { return true; }
    void LogicFrame() override;
    void FixedUpdate() override;

    /// Answers whether the game started. Refused while a game runs. A start that fails is logged, and what it left
    /// behind stays until LeaveGame.
    bool PlayGame(GameType type, int levelId);
    /// `cutShort`: the game itself ends the level, not the player (a new login), so that what a continue bought in it
    /// stays owed and is paid back, as after a kill.
    void LeaveGame(bool cutShort = false);
    void PauseGame(bool bPause);

    /// Null when no game runs. Throws std::bad_cast when the game is no `T`.
    template <class T = GameBase>
    T* CurrentGame() const {
        return mGameIns ? &dynamic_cast<T&>(*mGameIns) : nullptr;
    }
    GameType CurrentGameType() const { return mGameIns ? mGameIns->Type() : GameType::Normal; }
    /// Null when no game runs.
    GameObjectPool* Pool() const { return mPool.get(); }

    bool CanRollback() const { return mGameIns && mGameIns->CanRollback(); }
    void SaveGameData();
    /// Oldest first.
    Snapshots& DataRecord() { return mDataRecord; }

    Subject<SceneEvt>& SceneSubject() { return mSubject; }
    template <class... Args>
    void SujectMsg(SceneEvt evt, const Args&... args) {
        mSubject.Notify(evt, args...);
    }
    template <SceneEvt kEvent, class... Args>
    requires(Payload<kEvent>::template Accepts<Args...>()) void SujectMsg(const Args&... args) {
        mSubject.Notify<kEvent>(args...);
    }

private:
    friend class Singleton<GameManager>;
    GameManager();

    void MakePool();
    void StartGame(GameType type, int levelId);

    Subject<SceneEvt> mSubject;
    std::shared_ptr<ResHolder> mHolder;
    std::unique_ptr<GameObjectPool> mPool;
    std::unique_ptr<GameBase> mGameIns;
    Snapshots mDataRecord;
};

} // namespace vexa
