/*
 * Drives a game frame by frame: the clock advances first and runs the delayed calls that are due,
 * then the current turn state gets its frame. The pause flag and the counted holds stop both
 * alike, while finished effects are released even then. Grants wait on the same clock but are also
 * kept in a list, so that a rollback, which clears the clock, can take them out and pay them
 * itself.
 */
#include "game/GameBase.h"

#include <algorithm>
#include <utility>

#include "board/effects/SceneEffectManager.h"
#include "game/BoardGame.h"
#include "platform/engine/Time.h"

namespace vexa {

GameBase::GameBase() {
    // Each hold is let go once; a resume without a pause does nothing.
    mObserver.BindEvt(SceneEvt::PauseGame, {this, [this] { ++mHolds; }});
    mObserver.BindEvt(SceneEvt::RestorGame, {this, [this] { mHolds = std::max(0, mHolds - 1); }});
}

void GameBase::JoinScene(Subject<SceneEvt>& scene) {
    // Leaving first keeps the observer registered with one scene at a time.
    LeaveScene();
    mScene = &scene;
    scene.Register(mObserver);
}

void GameBase::LeaveScene() {
    if (mScene)
        std::exchange(mScene, nullptr)->Unregister(mObserver);
}

void GameBase::SceneMsg(SceneEvt evt) const {
    if (mScene)
        mScene->Notify(evt);
}

void GameBase::Update() {
    if (!IsPaused()) {
        const GameState* ticking = mSm.CurState();
        mClock.Advance(Time::Delta());
        // A state that a delayed call has entered has its first frame in the next one, as the turn has always run.
        if (mSm.CurState() == ticking)
            mSm.LogicFrame();
    } else {
        mClock.Hold();
    }
    SceneEffectManager::Instance().ReleaseFinish();
}

void GameBase::FixedUpdate() {
    if (!IsPaused())
        mSm.FixedUpdate();
}

std::vector<Lattice*> BoardGame::GridsOfLine(int line) const {
    std::vector<Lattice*> cells;
    // GridsOfRL answers null past the last column, which ends the loop; a line off the board gives
    // an empty list.
    for (int row = 1; Lattice* cell = GridsOfRL(line, row); ++row)
        cells.push_back(cell);
    return cells;
}

std::vector<Lattice*> BoardGame::GridsOfRow(int row) const {
    std::vector<Lattice*> cells;
    for (int line = 1; Lattice* cell = GridsOfRL(line, row); ++line)
        cells.push_back(cell);
    return cells;
}

void GameBase::GrantAfter(double seconds, std::function<void()> grant) {
    const std::int64_t id = ++mLastGrant;
    mPendingGrants.push_back({id, std::move(grant)});
    // The call carries the id and not the grant, so once TakePendingGrants has emptied the list it
    // finds nothing to pay.
    Scheduler::After(mClock, seconds, {this, [this, id] { PayGrant(id); }});
}

void GameBase::PayGrant(std::int64_t id) {
    const auto pending = std::ranges::find(mPendingGrants, id, &PendingGrant::id);
    if (pending == mPendingGrants.end())
        return;
    const std::function<void()> grant = std::move(pending->grant);
    // The entry goes before the grant runs, because the grant may itself change the list.
    mPendingGrants.erase(pending);
    grant();
}

std::vector<std::function<void()>> GameBase::TakePendingGrants() {
    std::vector<std::function<void()>> grants;
    for (PendingGrant& pending : std::exchange(mPendingGrants, {}))
        grants.push_back(std::move(pending.grant));
    return grants;
}

void GameBase::AddBall(std::shared_ptr<Ball> ball, bool ifHead) {
    mBalls.insert(ifHead ? mBalls.begin() : mBalls.end(), std::move(ball));
}

} // namespace vexa
