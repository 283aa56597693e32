#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace vexa {

class ParticleEmitter;

/// The particle emitters of an effect, and how long the effect lasts.
class ParticleCollect : public Component {
public:
    void Describe(Fields& fields) override;
    float LifeTime() const { return mLifeTime; }

protected:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> allPartileSystem;

private:
    float mLifeTime = 1;
};

/// The root of every scene effect. Besides its life it declares how many of it one owner may show, and how often.
class GameEffect final : public ParticleCollect {
public:
    void Describe(Fields& fields) override;

    void Play();
    bool IsFinish() const;

    /// Makes its lines, which end on the effect, start at that point of the world.
    void StartLinesAt(Vec2 source);
    /// Makes its parts "line" and "column", if it has them, run from edge to edge of that part of the world.
    void SpanBeams(const Rect& board);

    /// 0 or less for no limit.
    int MaxInstCount() const { return maxInstCount; }
    float ShowTimeDif() const { return mShowTimeDif; }
    bool ReleaseToPool() const { return releaseToPool; }

private:
    /// On its object's clock.
    double Now() const;

    Ref<SceneObject> mLineBeam;
    Ref<SceneObject> mColumnBeam;
    float releaseDelayTime = 0; ///< Above 0, it stands in for the life.
    bool releaseToPool = true;
    int maxInstCount = 0;
    float mShowTimeDif = 0;
    double mPlayBeginTime = 0;
};

} // namespace vexa
