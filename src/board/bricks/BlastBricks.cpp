/*
 * Carries out the rules of bricks that reach beyond their own cell: blasts, lightning, rockets, a
 * board-wide burst and splitting. For the bricks with hit points, a handler lowers the points
 * through SubHp, and when they run out on a Kill::Break, LastBlow performs the special act. These
 * acts send scene events to other bricks or cells, so one break may set off others before the call
 * returns. The burst brick replaces SubHp, because its death may have to wait for a charge.
 */
#include "board/bricks/BlastBricks.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/BoardSounds.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/effects/Bezier.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/SceneEffectManager.h"
#include "board/views/Shape.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "game/BoardGame.h"
#include "platform/engine/Random.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

using namespace BrickEffect;

constexpr float kRocketFlightTime = 0.5f;
constexpr float kBurstChargeTime = 0.4f;
/// A prop reaches a large burst brick once for each cell; notices this close together count as one.
constexpr double kBurstPropInterval = 0.1;
constexpr int kBurstThrobsBelow = 20;

} // namespace

void Behavior_Bomb::LastBlow() {
    const ByReach<void (Behavior_Bomb::*)()> blasts{&Behavior_Bomb::BombHorizontal, &Behavior_Bomb::BombVertical,
                                                    &Behavior_Bomb::BombCross, &Behavior_Bomb::BombAround};
    // The lookup by mDirType can give null; then nothing is blasted, though the sound below still
    // plays.
    if (const auto blast = blasts[Data().mDirType])
        (this->*blast)();
    mBrick->PlaySound(BoardSound::kExplosion);
}

void Behavior_Bomb::BombHorizontal() {
    Blast(*mBrick, DirctionType::Horizontal, SceneEvt::Bombed, Bomb_H);
}

void Behavior_Bomb::BombVertical() {
    Blast(*mBrick, DirctionType::Vertical, SceneEvt::Bombed, Bomb_V);
}

void Behavior_Bomb::BombCross() {
    Blast(*mBrick, DirctionType::Cross, SceneEvt::Bombed, Look(Bomb_C, BombPrewar_C));
}

void Behavior_Bomb::BombAround() {
    Blast(*mBrick, DirctionType::Around, SceneEvt::Bombed, Bomb_A);
}

void Behavior_Laser::Trigger() {
    const ByReach<void (Behavior_Laser::*)()> blasts{&Behavior_Laser::LaserHorizontal, &Behavior_Laser::LaserVertical,
                                                     &Behavior_Laser::LaserCross, &Behavior_Laser::LaserAround};
    if (const auto blast = blasts[Data().mDirType])
        (this->*blast)();
    mBrick->PlaySound(BoardSound::kLaser);
}

void Behavior_Laser::LaserHorizontal() {
    Blast(*mBrick, DirctionType::Horizontal, SceneEvt::Laser, Laser_H);
}

void Behavior_Laser::LaserVertical() {
    Blast(*mBrick, DirctionType::Vertical, SceneEvt::Laser, Laser_V);
}

void Behavior_Laser::LaserCross() {
    Blast(*mBrick, DirctionType::Cross, SceneEvt::Laser, Laser_C);
}

void Behavior_Laser::LaserAround() {
    Blast(*mBrick, DirctionType::Around, SceneEvt::Laser, Laser_A);
}

void Behavior_Lightning::Init() {
    BrickBehavior::Init();
    mLightCount = static_cast<std::size_t>(std::max(GameConfig::LightningCount(), 0));
    if (Shape* view = mBrick->Shap())
        view->FreshImg(Look("B_Light", "B_Light2"));
}

void Behavior_Lightning::OnCollide() {
    SubHp(1, Kill::Break);
    if (mBrick->IsDie())
        return;
    // Targets that still stand are struck again. If fewer than mLightCount are left, the whole set
    // is drawn anew, not topped up: with a count of 3 and one target dead, the two survivors are
    // dropped and three are drawn, which may include those two.
    std::erase_if(mLightGrid, [](const Ref<Brick>& target) { return !target || target->IsDie(); });
    if (mLightGrid.size() < mLightCount) {
        const std::vector<Brick*> chosen = GetRandomGrids(mLightCount);
        mLightGrid.assign(chosen.begin(), chosen.end());
    }
    mBrick->AddEffect(Trigger_Lightning);
    PlayLightning();
    mBrick->PlaySound(BoardSound::kLightning);
}

bool Behavior_Lightning::ValidBrick(const Brick& item) {
    return DrawsLightning(item);
}

// A brick larger than one cell turns up once for each cell it covers. Repeats are dropped before
// the draw, or a large brick would have more chances and could be picked twice.
std::vector<Brick*> Behavior_Lightning::GetRandomGrids(std::size_t count) const {
    std::vector<Brick*> candidates;
    for (const Lattice* cell : CellsWithBrick(Game(), &Behavior_Lightning::ValidBrick))
        if (std::ranges::find(candidates, cell->GetBrick()) == candidates.end())
            candidates.push_back(cell->GetBrick());
    return CommonTools::Random(candidates, static_cast<int>(count));
}

void Behavior_Lightning::PlayLightning() {
    const Vec2 source = mBrick->Position();
    for (const Ref<Brick>& target : mLightGrid) {
        // An earlier strike may have set off a bomb.
        if (!target || target->IsDie() || !target->Shap())
            continue;
        if (GameEffect* bolt = SceneEffectManager::Instance().ShowEffect(
                Look(Lightning, LightningPrewar), target->Position(), target->EffectOwner(), &target->Game().Clock()))
            bolt->StartLinesAt(source);
        target->AddEffect(Beat_Lightning);
        target->SubjectMsg(SceneEvt::Lightning);
    }
}

void Behavior_Lightning::LastBlow() {
    mBrick->AddEffect(Look(LightningDie, LightningPrewWarDie));
}

void Behavior_Rocket::Init() {
    BrickBehavior::Init();
    if (Shape* view = mBrick->Shap())
        view->FreshImg(Look("zhuankuai_missile", "zhuankuai_missile2"));
}

void Behavior_Rocket::ShowHit() {
    mBrick->AddEffect(HuoJianJD);
}

void Behavior_Rocket::LastBlow() {
    mBrick->PlaySound(BoardSound::kRocket);
    BoardGame& game = Game();
    const auto candidates = CellsWithBrick(game, [](const Brick& brick) { return brick.Data().mHp > 0; });
    const auto targets =
        CommonTools::Random(candidates, Random::Range(GameConfig::RocketMin(), GameConfig::RocketMax()));
    // The flight is only for show. The damage comes from the one delayed event below, which holds
    // its own copy of the target cells.
    for (const Lattice* target : targets)
        Bezier::Launch(mBrick->ShowEffect(HuoJianFly), target->Position());
    // The strike belongs to the game: this brick may be cleared away while its rockets are in the air.
    Scheduler::After(game.Clock(), kRocketFlightTime,
                     {&game, [&game, targets] { game.SubjectMsg(targets, SceneEvt::Rocket); }});
}

void Behavior_Brust::OnCollide() {
    if (bXuLi)
        return;
    // Set before the damage, because this hit may lead straight to LastBlow, which reads it to
    // choose between charging and exploding at once.
    bdelay = true;
    BrickBehavior::OnCollide();
    // Also after the hit that started the charge: a weak burst brick throbs until it goes off.
    if (havePlay || mBrick->Hp() >= kBurstThrobsBelow)
        return;
    havePlay = true;
    if (Shape* view = mBrick->Shap())
        view->PlayAnim("Anm_BrickBrust");
}

void Behavior_Brust::ShowHit() {
    mBrick->AddEffect(Beat_Brust);
}

void Behavior_Brust::OnPropMissile() {
    TakePropDamage(MissileDamage());
}

void Behavior_Brust::OnPropSubOne() {
    TakePropDamage(mBrick->Hp());
}

void Behavior_Brust::TakePropDamage(int hp) {
    const double now = mBrick->Game().Clock().Now();
    if (now <= mLastEff + kBurstPropInterval)
        return;
    mLastEff = now;
    bdelay = false;
    SubHp(hp, Kill::Break);
}

// SubHp of this class does not kill, so Die has to be called here. Quiet keeps LastBlow from
// running, so a burst brick caught in another's blast does not start a second one.
void Behavior_Brust::OnBrust() {
    SubAll(Kill::Quiet);
    Die();
    mBrick->PlaySound(BoardSound::kExplosion);
}

// Leaves the brick standing at zero points; Explode or OnBrust ends it. If it died here, Explode
// would return at its first check and the board would not be cleared.
void Behavior_Brust::SubHp(int hp, Kill kill) {
    if (LoseHp(hp) && kill == Kill::Break)
        LastBlow();
}

void Behavior_Brust::LastBlow() {
    if (Shape* view = mBrick->Shap())
        view->PlayAnim("Anm_BrickBrust_xuli");
    mBrick->AddEffect(Brust_XuLi);
    bXuLi = true;
    if (bdelay)
        mBrick->DelayCall(kBurstChargeTime, {this, &Behavior_Brust::Explode});
    else
        Explode();
}

// Several calls can be pending: bXuLi turns away balls, but a laser hit during the charge leads to
// LastBlow again. The first call to arrive kills the brick, and the later ones stop at the check.
void Behavior_Brust::Explode() {
    if (mBrick->IsDie())
        return;
    Die();
    mBrick->PlaySound(BoardSound::kExplosion);
    mBrick->AddEffect(Die_Brust);
    Game().SubjectMsg(AllCells(Game()), SceneEvt::Brust);
    UIManager::ShakeScreen();
    Game().SceneMsg(SceneEvt::ShakeScreen);
}

void Behavior_Split::LastBlow() {
    Game().Clean();
    mBrick->AddEffect(Spilt_PoSui);
    const std::vector<Lattice*> cells = GetRandomGrid();
    if (cells.empty())
        return;

    // There are at most as many pieces as the board has columns, and the batch counts as one added
    // row. Halving rounds down but stops at 1: an mHp of 9 gives 4, and 1 gives 1.
    const std::size_t pieces = std::min(cells.size(), static_cast<std::size_t>(Game().Col()));
    for (std::size_t i = 0; i < pieces; ++i)
        Spawn(*cells[i], std::make_shared<BlockData>(
                             BlockData{.mBlockType = BlockType::Normal, .mHp = std::max(Data().mHp / 2, 1)}));
    Game().CountAddedRow();
}

std::vector<Lattice*> Behavior_Split::GetRandomGrid() const {
    if (GameConfig::FissionRowBeg() > Game().Line() || GameConfig::FissionRowEnd() < 1) {
        Log::Warning("The lines {} to {} that split bricks land on are off the board", GameConfig::FissionRowBeg(),
                     GameConfig::FissionRowEnd());
        return {};
    }
    std::vector<Lattice*> cells = AllCells(Game());
    std::erase_if(cells, [](const Lattice* cell) {
        return cell->Line() < GameConfig::FissionRowBeg() || cell->Line() > GameConfig::FissionRowEnd() ||
               cell->LiveBrick();
    });
    return CommonTools::Random(cells, GameConfig::FissionCount());
}

// The cell is given a bare pointer, so the local shared_ptr has to keep the brick alive until
// AddBrick receives it.
void Behavior_Split::Spawn(Lattice& cell, const std::shared_ptr<BlockData>& data) {
    const auto brick = std::make_shared<Brick>(Game(), data);
    brick->Instant(Game().BrickRoot());
    Game().BrickAttachGrid(brick.get(), &cell, true);
    brick->SubjectMsg(SceneEvt::Fission);
    Game().AddBrick(brick);
    brick->AddEffect(Fission_Eff);
}

} // namespace vexa
