/*
 * Freezes bricks and melts them again round by round. Behavior_Snow sends SnowFrost to bricks
 * drawn at random, and BrickBuf_Snow is the ice itself: it locks the brick's cell, shows overlays
 * and counts down at each round end. The count is kept twice, in mCurTier and in the record's
 * mIceValue, and the two must change together.
 */
#include "board/bricks/IceBricks.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/BoardSounds.h"
#include "board/BoardTypes.h"
#include "board/Brick.h"
#include "board/GameHelp.h"
#include "board/Lattice.h"
#include "board/Spawn.h"
#include "board/effects/Bezier.h"
#include "board/effects/EffectPaths.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "platform/widgets/Widget.h"

namespace vexa {
namespace {

bool CanFreeze(const Brick& brick) {
    return brick.HasTrait(Trait::Numbered) && !brick.GetBuffer<BrickBuf_Snow>();
}

} // namespace

void BrickBuf_Snow::Init(Brick& brick) {
    BrickBuffer::Init(brick);
    mObserver.BindEvt(SceneEvt::RoundEnd, {this, &BrickBuf_Snow::OnRoundEnd});
    // A brick that comes to another cell has to lock that one too.
    mObserver.BindEvt(SceneEvt::EnterGrid, {this, [this] { SetCellLocked(true); }});
    mObserver.BindEvt(SceneEvt::Collide, {this, &BrickBuf_Snow::OnCollide});
    Fresh();
    SetCellLocked(true);
}

void BrickBuf_Snow::Fresh() {
    const int layers = mBrick->Data().mIceValue;
    // Adds only the layers not yet shown, so freezing again from 1 to 3 adds overlays 2 and 3.
    for (int layer = std::max(mCurTier, 0) + 1; layer <= std::min(layers, kMaxLayers); ++layer)
        AddOverlay(layer);
    mCurTier = layers;
}

void BrickBuf_Snow::Destory() {
    SetCellLocked(false);
    BrickBuffer::Destory();
}

void BrickBuf_Snow::AddOverlay(int layer) {
    SceneObject* overlay =
        mBrick->Trans() ? Spawn("GameBuff/Buff_Snow_" + std::to_string(layer), mBrick->Trans()) : nullptr;
    if (!overlay)
        return;
    mBuffObjs.emplace_back(overlay);
    const Vec2 extraCells(mBrick->Data().size_x - 1, mBrick->Data().size_y - 1);
    if (auto* picture = overlay->Get<Widget>())
        picture->SetSize(picture->Size() + extraCells * kBrickPitch);
}

void BrickBuf_Snow::SetCellLocked(bool locked) {
    if (Lattice* cell = mBrick->Grid())
        cell->SetLocked(locked);
}

void BrickBuf_Snow::OnRoundEnd() {
    // The first round end only clears the flag. Ice of 2 layers then goes to 1, 0 and -1 at the
    // next three, and -1 is what IfFinsh waits for.
    if (std::exchange(bCurRound, false))
        return;
    --mBrick->Data().mIceValue;
    --mCurTier;
    // Layers above kMaxLayers have no overlay to remove: going from 5 to 4 or from 4 to 3 changes
    // no picture, and going from 3 to 2 removes the first.
    if (mBuffObjs.empty() || mCurTier >= kMaxLayers)
        return;
    if (mBuffObjs.back())
        mBuffObjs.back()->Destroy();
    mBuffObjs.pop_back();
}

void BrickBuf_Snow::OnCollide() {
    if (mCurTier > 0)
        mBrick->AddEffect(BrickEffect::Snow_Colide);
}

void Behavior_Snow::LastBlow() {
    mBrick->PlaySound(BoardSound::kSnow);
    mBrick->AddEffect(BrickEffect::Snow_Die);
    const int count = GameConfig::ReadConfige<int>("SnowCount");
    for (const Lattice* cell : CommonTools::Random(CellsWithBrick(Game(), CanFreeze), count)) {
        cell->GetBrick()->SubjectMsg(SceneEvt::SnowFrost);
        Bezier::Launch(mBrick->ShowEffect(BrickEffect::Snow_Fly), cell->GetBrick()->Position());
    }
}

} // namespace vexa
