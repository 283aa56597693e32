/*
 * Animates pick-ups that the game reports and keeps the shown counts in step with the flights. A
 * coin is counted at once, hops, flies to the counter, and shows its number on landing. For gems
 * the game's own statistics hold the total, and play_gem_count holds back those in flight, so a
 * slot lights up when its gem arrives. Begin starts a game with no coins, and with gem slots only
 * in Weekly mode.
 */
#include "ui/battle/hud/BattlePickUps.h"

#include "board/Brick.h"
#include "board/effects/Bezier.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/GameEffect.h"
#include "board/effects/SceneEffectManager.h"
#include "data/GlobalData.h"
#include "game/GameManager.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/hud/BattleScore.h"

namespace vexa {

VEXA_COMPONENT(BattlePickUps);

namespace {

/// A coin first hops aside, then flies to the counter; each leg takes as long.
constexpr Vec2 kCoinHop{120, 0};
constexpr float kCoinLegSeconds = 0.5f;
constexpr float kCoinSwell = 1.1f;
constexpr float kFlyingGemScale = 0.75f;
/// When the running game hears that a coin's flight is over.
constexpr double kCoinPlaySeconds = 1.5;

} // namespace

void BattlePickUps::Describe(Fields& fields) {
    fields.Part("coinTarget", m_obtainGold).Part("gemSlots", mWeeklyBackGrid);
    fields.Parts("gemSlot", mWeeklyGemBackArray).Parts("gem", mWeeklyGemArray);
}

void BattlePickUps::OnCreate() {
    AddMessageListener(UIEvt::ObtainGold, &BattlePickUps::FlyCoin);
    AddMessageListener(UIEvt::GemChange, &BattlePickUps::FlyGem);
    AddMessageListener(UIEvt::ScoreChange, &BattlePickUps::DrawGems);
}

void BattlePickUps::Begin() {
    m_coin_count = 0;
    BuildGemSlots(GlobalData::GameMode() == GameMode::Weekly ? EventLevel::WeeklyGemCount() : 0);
}

void BattlePickUps::FlyCoin(const EventValues<UIEvt::ObtainGold>& values) {
    // The number is fixed at pick-up and travels with the coin, so two coins in the air land as x1
    // and x2 and not both as x2.
    const int count = ++m_coin_count;
    // Scheduled before the effect is looked up, so the game hears that the play is over even when
    // no coin can be shown. The two legs take 1 second, which leaves half a second for the glow.
    DelayCall(kCoinPlaySeconds, [] { GameManager::Instance().SujectMsg(SceneEvt::PlayFinished); });
    const Brick* brick = values.Get<0>();
    const GameEffect* effect =
        SceneEffectManager::Instance().ShowEffect(BrickEffect::Fly_Gold, brick->Position(), brick->EffectOwner());
    if (!effect)
        return;

    const Ref<SceneObject> coin = &effect->Object();
    const auto flyToCounter = [this, coin, count] {
        Tween::Scale(*coin, kCoinSwell, kCoinLegSeconds);
        Tween::Move(*coin, m_obtainGold->WorldPosition(), kCoinLegSeconds)
            .Ease(Ease::Out)
            .OnFinished({this, [this, coin, count] { LandCoin(*coin, count); }});
    };
    // A flight ends at scale 1.1 and hands its effect back, so the size is set anew in case the
    // same object is shown again.
    coin->SetLocalScale(1);
    // The hop is an offset in local space, while the second leg goes to the counter's world
    // position.
    Tween::MoveLocal(*coin, coin->LocalPosition() + kCoinHop, kCoinLegSeconds)
        .Ease(Ease::Out)
        .OnFinished({this, flyToCounter});
}

void BattlePickUps::LandCoin(SceneObject& coin, int count) {
    SceneEffectManager& effects = SceneEffectManager::Instance();
    effects.ReleaseEffect(coin.Get<GameEffect>());
    const GameEffect* glow = effects.ShowEffectPos(m_obtainGold->WorldPosition(), BrickEffect::Get_Gold);
    const SceneObject* counter = glow ? glow->Object().Find("gold/count") : nullptr;
    if (Label* label = counter ? counter->Get<Label>() : nullptr)
        label->SetText(fmt::format("x{}", count));
}

void BattlePickUps::BuildGemSlots(int count) {
    // Slots beyond the count are switched off, and the grid is laid out afterwards for those that
    // remain.
    for (int i = 0; i < std::ssize(mWeeklyGemBackArray); ++i)
        mWeeklyGemBackArray[i]->SetActive(i < count);
    mWeeklyBackGrid->Reposition();
}

void BattlePickUps::FlyGem(const EventValues<UIEvt::GemChange>& values) {
    const Vec2 start = Object().WorldToLocal(values.Get<0>()->Position());
    const Ref<SceneObject> gem = AddEffect(BrickEffect::Fly_Gem, &Object(), start);
    Bezier* flight = gem ? gem->Get<Bezier>() : nullptr;
    // Without a flight there is nothing to wait for: the gem is not counted as flying, and its
    // slot lights at once.
    if (!flight)
        return DrawGems();

    // The total already includes this gem, so the third gem goes to index 2. Totals beyond the
    // number of slots all fly to the last one.
    const int slot = std::clamp<int>(RunningStatistics().Gems(), 1, std::ssize(mWeeklyGemBackArray)) - 1;
    gem->SetLocalScale(kFlyingGemScale);
    flight->mStart = start;
    flight->mEnd = Object().WorldToLocal(mWeeklyGemBackArray[slot]->WorldPosition());
    // The gem and slot are captured, so gems in flight together each land in their own slot.
    flight->OnPlayFin = {this, [this, gem, slot] {
                             gem->Destroy();
                             LandGem(slot);
                         }};
    flight->Play();
    ++play_gem_count;
}

void BattlePickUps::LandGem(int slot) {
    // Must come before DrawGems, which would otherwise still take this gem for a flying one and
    // leave its slot dark.
    --play_gem_count;
    DrawGems();
    AddEffect("GameEffect/Eff_baoshi_jiesuan", mWeeklyGemBackArray[slot]);
}

void BattlePickUps::DrawGems() {
    // With three gems counted and one in the air, two are lit. Gems are hidden by alpha, so their
    // objects stay active.
    const int landed = RunningStatistics().Gems() - play_gem_count;
    for (int i = 0; i < std::ssize(mWeeklyGemArray); ++i)
        mWeeklyGemArray[i]->SetAlpha(i < landed ? 1 : 0);
}

} // namespace vexa
