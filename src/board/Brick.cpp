/*
 * Ties together what makes up a brick on the board: its record, its view, its behaviour, its
 * buffers and the cells it covers. Instant builds view and behaviour from the record, AttachGrid
 * then claims the cells and places the view, and Destroy takes view and behaviour down again. The
 * view may be missing, so the methods that touch it check first, while hit points and cells are
 * kept without it. Effects are shown under an owner that each brick asks for when it is
 * constructed.
 */
#include "board/Brick.h"

#include "board/GameHelp.h"
#include "board/Lattice.h"
#include "board/Spawn.h"
#include "board/bricks/Behavior.h"
#include "board/effects/SceneEffectManager.h"
#include "board/views/Shape.h"
#include "framework/sound/SoundManager.h"
#include "game/BoardGame.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace vexa {

// The data may be null: the heading then falls back to None, and Instant refuses to build.
Brick::Brick(BoardGame& game, std::shared_ptr<BlockData> blockData)
    : mGame(game), mBlockData(std::move(blockData)), mHeading(mBlockData ? mBlockData->mDirType : DirctionType::None),
      mEffectOwner(SceneEffectManager::Instance().NewOwner()) {}

Brick::~Brick() = default;

void Brick::Instant(SceneObject* parent) {
    if (!mBlockData) {
        Log::Error("BlockData is null");
        return;
    }
    Destroy();
    // A brick that is built again takes its ice afresh from its record: what was on it before would hold its cell.
    DropBuffers();
    mHp = mBlockData->mHp;
    BuildView(parent);
    mAction = GameHelp::BrickAction(mBlockData->mBlockType, mBlockData->mDirType);
    // The behaviour learns its brick before Init runs, and by then the hit points and the view are
    // in place.
    mAction->SetBrick(*this);
    mAction->Init();
    mIsInstant = true;
}

void Brick::BuildView(SceneObject* parent) {
    const char* path = GameHelp::BrickShape(mBlockData->mBlockType, mBlockData->mDirType);
    mTrans = Spawn(path, parent);
    if (!mTrans)
        return;
    // The new view waits off the board and inactive until ShowAt gives it a position.
    mTrans->SetLocalPosition(kOffBoard);
    mShap = mTrans->Get<Shape>();
    if (mShap) {
        mShap->SetBrick(*this);
        mShap->Init();
        mShap->FreshImg();
        mShap->FreshNum(mHp);
        mCollider = mShap->GetCollider();
    } else {
        Log::Error("{} has no Shape", path);
    }
    mTrans->SetActive(false);
}

void Brick::Destroy() {
    if (mTrans)
        mTrans->Destroy();
    mShap = nullptr;
    if (!mAction)
        return;
    // The behaviour is told to end while the brick still holds it; only then does its ownership
    // pass to Retire.
    mAction->Destory();
    Engine::Retire(std::move(mAction));
}

void Brick::Restore(int hp, bool open) {
    // The hit points are kept even if there is no view to show them.
    mHp = hp;
    if (!mShap)
        return;
    mShap->SetState(open);
    mShap->FreshNum(hp);
}

bool Brick::IsOpen() const {
    return mShap && mShap->State();
}

bool Brick::HasTrait(Trait trait) const {
    return mBlockData && vexa::HasTrait(mBlockData->mBlockType, trait);
}

bool Brick::YieldsToBalls() const {
    // A door without a view counts as closed, so it does not yield.
    return mHp > 0 && (!HasTrait(Trait::Door) || IsOpen());
}

void Brick::AttachGrid(Lattice& grid, bool tachPos) {
    // The old cells go first, while the list still names them. The new anchor must be set before
    // AddAffiliatGrid, which counts from it.
    FreeAffiliatGrid();
    mGrid = &grid;
    // The new anchor may be one of the cells that were just freed.
    grid.AttachBrick(*this);
    AddAffiliatGrid();
    if (tachPos)
        SetPosition();
}

void Brick::FreeAffiliatGrid() {
    // The list is emptied before the first cell is released, so a second call finds nothing to
    // free.
    for (Lattice* cell : std::exchange(mAffiliatGrids, {}))
        mGame.BrickUnAttachGrid(this, cell);
}

void Brick::AddAffiliatGrid() {
    const int lines = std::min(mBlockData->size_y, mGame.Line());
    const int columns = std::min(mBlockData->size_x, mGame.Col());
    for (int up = 0; up < lines; ++up) {
        for (int right = 0; right < columns; ++right) {
            Lattice* cell = mGame.GridsOfRL(mGrid->Line() - up, mGrid->Row() + right);
            if (!cell || cell == mGrid)
                continue;
            cell->AttachBrick(*this);
            mAffiliatGrids.push_back(cell);
        }
    }
}

void Brick::SetPosition() {
    if (!mGrid)
        return;
    // Cells are claimed upward and to the right, so the last one is the far corner.
    const Lattice& farCorner = mAffiliatGrids.empty() ? *mGrid : *mAffiliatGrids.back();
    ShowAt(Lerp(mGrid->Position(), farCorner.Position(), 0.5f));
}

// Moves only the picture: the cells stay claimed as they were. Listeners hear of it after the
// move, and not at all once the brick is dead.
void Brick::AttachPos(Vec2 pos) {
    ShowAt(pos);
    SubjectMsg(SceneEvt::AttachPos);
}

void Brick::ShowAt(Vec2 pos) {
    if (!mTrans)
        return;
    mTrans->SetWorldPosition(pos);
    // A dead brick is still moved, but stays hidden.
    mTrans->SetActive(!mIsDie);
}

void Brick::SubjectMsg(SceneEvt msg) {
    if (!mIsDie)
        mSubject.Notify(msg);
}

GameEffect* Brick::AddEffect(std::string_view effPath) {
    GameEffect* effect = ShowEffect(effPath);
    if (effect)
        effect->Object().SetLocalScale(Vec2(mBlockData->size_x, mBlockData->size_y) * mGame.Scal());
    return effect;
}

GameEffect* Brick::ShowEffect(std::string_view effPath) {
    GameEffect* effect = SceneEffectManager::Instance().ShowEffect(effPath, Position(), mEffectOwner, &mGame.Clock());
    if (effect)
        effect->Object().SetLocalScale(mGame.Scal());
    return effect;
}

void Brick::PlaySound(const std::string& soundId) const {
    SoundManager::Instance().Play(soundId);
}

void Brick::DelayCall(float delay, Delegate<void()> callback) {
    // The view does the waiting. Without one the callback is dropped and never runs, so nothing
    // essential may depend on it.
    if (mShap)
        mShap->DelayCall(delay, std::move(callback));
}

void Brick::AddBuffer(std::unique_ptr<BrickBuffer> buffer) {
    if (buffer)
        mBuffers.push_back(std::move(buffer));
}

BrickBuffer* Brick::FindBuffer(const std::type_info& type) const {
    // Searches from the newest and compares exact types, so a buffer of a derived class is not
    // found under its base.
    for (auto buffer = mBuffers.rbegin(); buffer != mBuffers.rend(); ++buffer)
        if (const BrickBuffer& candidate = **buffer; typeid(candidate) == type)
            return buffer->get();
    return nullptr;
}

void Brick::DropBuffers() {
    // The buffers are moved out first, so the brick already holds none while each of them is being
    // ended.
    for (auto& buffer : std::exchange(mBuffers, {})) {
        buffer->Destory();
        Engine::Retire(std::move(buffer));
    }
}

void Brick::CheckBuffer() {
    // Going backward, an erase shifts only entries that have been looked at, so none is skipped.
    for (auto i = std::ssize(mBuffers); i-- > 0;) {
        const auto buffer = mBuffers.begin() + i;
        if (!(*buffer)->IfFinsh())
            continue;
        (*buffer)->Destory();
        Engine::Retire(std::move(*buffer));
        mBuffers.erase(buffer);
    }
}

} // namespace vexa
