#pragma once

#include "ui/battle/DemoBall.h"

namespace vexa {

class Label;

/// A brick of the lightning demo on the pre-level prop guide. It counts down from 10 and breaks at 0. The one that
/// has become a lightning brick strikes its three neighbours on every hit.
class UIPreWarBrick final : public UIViewSon {
public:
    static constexpr int kBlood = 10;

    void Describe(Fields& fields) override;

    void ReSet();
    /// A ball hit the lightning brick: it and each of `neighbours` lose one.
    void PlayLightning(const std::vector<Ref<UIPreWarBrick>>& neighbours);
    void PlayClickEff();
    int Blood() const { return blood; }

private:
    void OnCreate() override { ReSet(); }
    void TakeHit(const char* sound);
    void PlayDieEff();

    Ref<Label> mNum;
    Ref<SceneObject> mBrickObj;
    Ref<SceneObject> mClickEff;
    Ref<SceneObject> mDieEff;
    int blood = kBlood;
    /// Chains drawn from here since the last reset; only the first few are.
    int count = 0;
};

/// A ball of the lightning demo. It stops at the bottom line; the lightning brick is the one it reports.
class UIPreWarBallMove final : public DemoBall {
public:
    /// `onLightning` is told when the ball hits the lightning brick.
    void Move(const Delegate<void()>& onLightning);
};

} // namespace vexa
