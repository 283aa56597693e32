#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class GameObjectPool;

/// How an effect leaves the scene by itself: after a while, to its pool if it has one.
class EffectRemoval {
public:
    void Describe(Fields& fields);
    /// Times the removal, when the effect removes itself, for no sooner than `seconds` from now.
    void Schedule(Component& effect, float seconds);
    void Cancel() const { Scheduler::Cancel(mTask); }
    void RemoveNow(SceneObject& effect) const;

    float Delay() const { return mDesDelay; }
    void SetPool(GameObjectPool* pool);

private:
    bool mAutoDes = false;
    float mDesDelay = 0;
    bool mGiveToPool = true;
    Ref<GameObjectPool> mPool;
    TaskId mTask{};
};

/// A particle effect that knows how long it plays, and may remove itself when it is done.
class UIEffect final : public Component {
public:
    static constexpr float kLooping = -1;

    void Describe(Fields& fields) override { mRemoval.Describe(fields); }

    /// Starts it again.
    void Play();
    /// Never true for one that loops.
    bool IsPlayFin() const;
    /// The longest of its emitters that are switched on; `kLooping` when one of them loops.
    float ParticleSystemLength() const;
    void DestroyEff() { mRemoval.RemoveNow(Object()); }
    void SetPool(GameObjectPool* pool) { mRemoval.SetPool(pool); }

private:
    void OnEnable() override;
    void OnDisable() override { mRemoval.Cancel(); }

    EffectRemoval mRemoval;
    float mPlayTimes = 0;
    double mPlayBeginTime = 0;
};

/// An effect of any kind that may remove itself after a fixed time.
class UIEffectScript final : public UIViewSon {
public:
    void Describe(Fields& fields) override { mRemoval.Describe(fields); }

    /// Starts it again.
    void Show();
    void DestroySelf() { mRemoval.RemoveNow(Object()); }
    void SetPool(GameObjectPool* pool) { mRemoval.SetPool(pool); }

private:
    void OnEnable() override { mRemoval.Schedule(*this, 0); }
    void OnDisable() override { mRemoval.Cancel(); }

    EffectRemoval mRemoval;
};

} // namespace vexa
