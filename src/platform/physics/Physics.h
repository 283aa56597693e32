#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics/BandIndex.h"
#include "platform/physics/Collider.h"

namespace vexa {

/// The first thing that a circle cast met. Lengths are in world units.
struct CastHit {
    Vec2 point{};       ///< On the collider's surface; the circle's centre is then at `point + normal * radius`.
    Vec2 normal{};      ///< Unit length, pointing away from the collider.
    float distance = 0; ///< How far the circle's centre travelled.
    Ref<Collider> collider;
    Ref<SceneObject> object;
};

/// Answers circle casts against the colliders as they are at that moment. Nothing is simulated.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    static Physics& Get();
    /// Every layer but "UI".
    static LayerMask DefaultLayers();

    /// Moves a circle along `direction`, of any length, to the nearest collider; among equally near ones, the oldest.
    /// A collider that the circle touches from the start counts, at distance 0, only if it is not pass-through and the
    /// circle moves into it.
    std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance = kUnlimited,
                                      LayerMask layers = DefaultLayers());

private:
    friend class Collider;

    void Add(Collider& collider) { mColliders.emplace_back(&collider); }
    void Invalidate() { mIndexStale = true; }
    void RebuildIndex();

    /// Oldest first.
    std::vector<Ref<Collider>> mColliders;
    /// Those in the index, in the same order, and their boxes. Destroying one makes the index stale.
    std::vector<Collider*> mIndexed;
    std::vector<Rect> mBoxes;
    BandIndex mIndex;
    bool mIndexStale = false;
};

} // namespace vexa
