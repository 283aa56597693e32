#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"

namespace vexa {

Physics& Physics::Get() {
    return Engine::Service<Physics>();
}

LayerMask Physics::DefaultLayers() {
    static const LayerMask layers = ~LayerMask(Layer("UI"));
    return layers;
}

std::optional<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                           LayerMask layers) {
    const Sweep sweep{origin, Normalized(direction), radius};
    if (sweep.direction == Vec2{})
        return std::nullopt;
    if (mTreeStale)
        RebuildTree();

    constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    Contact nearest{.distance = maxDistance};
    uint32_t nearestId = kNone;
    mTree.Walk(sweep, maxDistance, [&](uint32_t id) {
        const Collider* collider = mColliders[id].GetIfAlive();
        if (!collider || !collider->IsRunning() || !layers.Has(collider->Object().GetLayer()))
            return nearest.distance;
        const auto contact =
            collider->mShape.Cast(sweep, collider->mPassThrough ? Solidity::PassThrough : Solidity::Solid);
        if (contact && std::pair(contact->distance, id) < std::pair(nearest.distance, nearestId)) {
            nearest = *contact;
            nearestId = id;
        }
        return nearest.distance;
    });

    if (nearestId == kNone)
        return std::nullopt;
    const Ref<Collider>& collider = mColliders[nearestId];
    return CastHit{nearest.point, nearest.normal, nearest.distance, collider, &collider->Object()};
}

void Physics::RebuildTree() {
    mTreeStale = false;
    std::erase_if(mColliders, [](const Ref<Collider>& collider) { return !collider; });
    mLeaves.clear();
    for (uint32_t id = 0; id < mColliders.size(); ++id) {
        Collider& collider = *mColliders[id];
        collider.mIndexed = collider.IsRunning();
        if (!collider.mIndexed)
            continue;
        collider.RefreshShape();
        if (!collider.mShape.IsEmpty())
            mLeaves.push_back({collider.mShape.Min(), collider.mShape.Max(), id});
    }
    mTree.Build(mLeaves);
}

} // namespace vexa
