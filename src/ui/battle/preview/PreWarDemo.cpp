/*
 * Plays the lightning demo's collisions. A ball steps on each Move and either reports a lightning
 * hit through the delegate or stops at the bottom line. The struck brick goes through TakeHit,
 * which lowers its count and breaks it at zero, then passes a plain hit to each neighbour. ReSet
 * brings a brick back for the next volley.
 */
#include "ui/battle/preview/PreWarDemo.h"

#include "board/effects/GameEffect.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Label.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIPreWarBrick);
VEXA_COMPONENT(UIPreWarBallMove);

namespace {

constexpr int kChainsDrawn = 3;
constexpr double kChainSeconds = 1.1;
constexpr const char* kChain = "GameEffect/shandian/eff_shandian_purple";

} // namespace

void UIPreWarBrick::Describe(Fields& fields) {
    fields.Part("number", mNum).Part("brick", mBrickObj).Part("hit", mClickEff).Part("break", mDieEff);
}

void UIPreWarBrick::ReSet() {
    SetActive(mClickEff.Get(), false);
    SetActive(mDieEff.Get(), false);
    mBrickObj->SetActive(true);
    mNum->SetActive(true);
    blood = kBlood;
    count = 0;
    mNum->SetText(std::to_string(blood));
}

void UIPreWarBrick::TakeHit(const char* sound) {
    UI_Extensions::Restart(*mClickEff);
    --blood;
    SoundManager::Instance().Play(sound);
    // Hits can arrive after the count has reached zero, so blood may go negative; the label is
    // clamped and stays at 0.
    mNum->SetText(std::to_string(std::max(blood, 0)));
    if (blood <= 0)
        PlayDieEff();
}

void UIPreWarBrick::PlayClickEff() {
    TakeHit("yxn01");
}

void UIPreWarBrick::PlayDieEff() {
    UI_Extensions::Restart(*mDieEff);
    mBrickObj->SetActive(false);
    mNum->SetActive(false);
}

void UIPreWarBrick::PlayLightning(const std::vector<Ref<UIPreWarBrick>>& neighbours) {
    TakeHit("p2yx05");
    for (UIPreWarBrick* target : neighbours) {
        if (!target)
            continue;
        // A broken neighbour is skipped before count is raised, so it uses up no chain. With three
        // whole neighbours the first strike takes count to 3 and draws three chains; the second
        // strike starts at 4 and draws none, yet still takes its hits.
        if (target->blood >= 1 && ++count <= kChainsDrawn)
            if (SceneObject* chain = AddEffect(kChain, &target->Object())) {
                chain->DestroyAfter(kChainSeconds);
                if (auto* effect = chain->Get<GameEffect>())
                    effect->StartLinesAt(Object().WorldPosition());
            }
        target->PlayClickEff();
    }
}

void UIPreWarBallMove::Move(const Delegate<void()>& onLightning) {
    const std::optional<CastHit> hit = Step(LayerMask{"UI"});
    // The name is read only when the cast hit an object; otherwise it is empty and matches neither
    // branch.
    const std::string_view name = hit && hit->object ? hit->object->Name() : std::string_view();
    if (name == "BrickSquare")
        onLightning();
    else if (name == "BottonLine")
        Stop();
}

} // namespace vexa
