#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/LevelData.h"
#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"
#include "game/GameStatistics.h"
#include "game/GameType.h"
#include "game/MachineState.h"
#include "platform/base/Math.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

class Ball;
class Brick;
class Camera;
class GameDataRecord;
class Lattice;
class SceneObject;

using BallList = std::vector<std::shared_ptr<Ball>>;
using BrickList = std::vector<std::shared_ptr<Brick>>;

/// A running game as the manager, buffs and screens see it. Lines count from 1 at the top, and columns ("rows" in the
/// board's vocabulary) from 1 at the left. What bricks and balls ask of a game with a board is BoardGame.
class GameBase : public Trackable {
public:
    /// Builds the board under `gameRoot`. Throws when the level cannot be played.
    virtual void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) = 0;
    virtual void Start() = 0;
    /// Ends the turn and destroys the board. Safe after a failed Init, and from inside the game's own callbacks.
    virtual void Stop() = 0;
    virtual void Update();
    void FixedUpdate();
    /// The pause screen's pause.
    void Pause(bool bPause) { mPause = bPause; }
    /// Whether the game stands still: paused, or held by a screen over it, as the store pop-up, which sends the
    /// play scene's pause event when it shows and its resume event when it goes.
    bool IsPaused() const { return mPause || mHolds > 0; }

    virtual bool CanRollback() const { return false; }
    virtual std::shared_ptr<GameDataRecord> Save() const { return nullptr; }

    virtual GameType Type() const { return GameType::None; }
    int Col() const { return mCol; }
    int Line() const { return mLine; }
    /// The scale of cells and of the effects shown on them.
    float Scal() const { return mScal; }

    /// A ball added at the head is launched before all others.
    void AddBall(std::shared_ptr<Ball> ball, bool ifHead);
    int BallCount() const { return static_cast<int>(mBalls.size()); }
    const BallList& AllBall() const { return mBalls; }

    SceneObject* BrickRoot() const { return mBrickRoot; }
    SceneObject* LineRoot() const { return mLineRoot; }
    SceneObject* BallRoot() const { return mBallRoot; }
    Camera* GameCamera() const { return mGameCamera; }
    /// The level as its file describes it. Play never writes into it: the bricks hold copies of its records, and what
    /// play adds or turns is the game's own.
    const LevelData* Level() const { return mLevelData.get(); }
    /// Rows that play has added to the level's supply: the endless mode's new lines and the pieces of split bricks.
    /// The endless mode numbers its next line after them.
    int AddedRows() const { return mAddedRows; }
    void CountAddedRow() { ++mAddedRows; }

    /// The sprite, scale and effects of the ball skin in use, and the brick-break effect in use.
    const std::string& CurBall() const { return mCurBall; }
    float BallSize() const { return mBallSize; }
    const std::string& ReadyEff() const { return mReadyEff; }
    const std::string& MoveEff() const { return mMoveEff; }
    const std::string& BrokenEff() const { return mBrokenEff; }

    int RoundCount() const { return mRoundCount; }
    /// The range of hit points among the live bricks, over which they spread their colours.
    int MaxHp() const { return mMaxHp; }
    int MinHp() const { return mMinHp; }
    GameStatistics& Statistics() { return mGameStatistics; }
    const GameStatistics& Statistics() const { return mGameStatistics; }

    /// What the game does later, as its turn states' and its bricks' delayed calls and the patrols of moving bricks,
    /// waits on this clock, and its board and effects move with it: it stands still while the game is paused, and a
    /// rollback or the end of the game clears it.
    PausableClock& Clock() { return mClock; }
    /// Pays what the player has been given (a bonus's bricks) on the game's clock `seconds` from now. A rollback in the
    /// meantime does not end it, as it ends the clock's other calls: the rollback pays it on the board that comes back
    /// (TakePendingGrants). A left game ends it.
    void GrantAfter(double seconds, std::function<void()> grant);
    /// The grants that still wait on the clock, which no longer pays them: their caller pays them.
    std::vector<std::function<void()>> TakePendingGrants();
    /// Where the game and its turn states bind the play scene's events.
    Observer<SceneEvt>& SceneObserver() { return mObserver; }
    /// Listens to that play scene from now on, and to no other: the real game to the manager's, which the screens
    /// share, a demonstration to one of its own.
    void JoinScene(Subject<SceneEvt>& scene);
    void LeaveScene();
    /// Tells the game's own play scene, if it has joined one.
    void SceneMsg(SceneEvt evt) const;
    MachineState& Sm() { return mSm; }
    const MachineState& Sm() const { return mSm; }

protected:
    GameBase();

    Observer<SceneEvt> mObserver;
    MachineState mSm;
    PausableClock mClock;
    std::shared_ptr<const LevelData> mLevelData;
    Ref<SceneObject> mBrickRoot;
    Ref<SceneObject> mLineRoot;
    Ref<SceneObject> mBallRoot;
    Ref<Camera> mGameCamera;
    int mCol = 0;
    int mLine = 0;
    float mScal = 1;

    BallList mBalls;
    std::string mCurBall;
    std::string mReadyEff;
    std::string mMoveEff;
    std::string mBrokenEff;
    float mBallSize = 1;

    int mRoundCount = 0;
    int mAddedRows = 0;
    int mMaxHp = 0;
    int mMinHp = 0;
    GameStatistics mGameStatistics;

private:
    struct PendingGrant {
        std::int64_t id;
        std::function<void()> grant;
    };

    void PayGrant(std::int64_t id);

    bool mPause = false;
    int mHolds = 0;
    std::vector<PendingGrant> mPendingGrants;
    std::int64_t mLastGrant = 0;
    Subject<SceneEvt>* mScene = nullptr;
};

} // namespace vexa
