/*
 * Answers circle casts in two phases: the index proposes colliders whose boxes lie near the sweep,
 * and their exact shapes decide. The index is rebuilt at the start of a cast, and only when stale,
 * so many changes between two casts cost one rebuild.
 */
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
    // One sum checks all four numbers, since an infinity or NaN in any of them leaves it
    // non-finite.
    if (sweep.direction == Vec2{} || !std::isfinite(origin.x + origin.y + direction.x + direction.y))
        return std::nullopt;
    if (mIndexStale)
        RebuildIndex();

    Contact nearest{.distance = maxDistance};
    // One past the last place means no hit yet. It also loses every tie, so a contact at exactly
    // `maxDistance` counts.
    size_t nearestPlace = mIndexed.size();
    mIndex.Walk(sweep, maxDistance, [&](size_t place) {
        const Collider& collider = *mIndexed[place];
        // Colliders switched off since the rebuild are still indexed, so this is asked on each
        // cast.
        if (!collider.IsRunning() || !layers.Has(collider.Object().GetLayer()))
            return nearest.distance;
        const auto contact =
            collider.mShape.Cast(sweep, collider.mPassThrough ? Solidity::PassThrough : Solidity::Solid);
        // At equal distances the lower place wins, whatever order the walk visits them in.
        if (contact && std::pair(contact->distance, place) < std::pair(nearest.distance, nearestPlace)) {
            nearest = *contact;
            nearestPlace = place;
        }
        return nearest.distance;
    });

    if (nearestPlace == mIndexed.size())
        return std::nullopt;
    Collider* collider = mIndexed[nearestPlace];
    return CastHit{nearest.point, nearest.normal, nearest.distance, collider, &collider->Object()};
}

void Physics::RebuildIndex() {
    mIndexStale = false;
    std::erase_if(mColliders, [](const Ref<Collider>& collider) { return !collider; });
    mIndexed.clear();
    mBoxes.clear();
    for (Collider* collider : mColliders) {
        // Set even when the shape turns out empty and is left out below.
        collider->mIndexed = collider->IsRunning();
        if (!collider->mIndexed)
            continue;
        collider->RefreshShape();
        if (collider->mShape.IsEmpty())
            continue;
        mIndexed.push_back(collider);
        // Both lists grow together, so a box's place also finds its collider.
        mBoxes.push_back(collider->mShape.Bounds());
    }
    mIndex.Build(mBoxes);
}

} // namespace vexa
