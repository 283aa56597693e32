#include "ui/battle/DemoBall.h"

namespace vexa {

void DemoBall::Shoot(Vec2 worldPosition, Vec2 direction) {
    Object().SetWorldPosition(worldPosition);
    mMoveDric = glm::normalize(direction);
    bActive = bShoot = true;
    SetActive(true);
}

void DemoBall::ReSet() {
    SetActive(false);
    bActive = bShoot = false;
}

std::optional<CastHit> DemoBall::Step(LayerMask layers) {
    if (!bActive)
        return std::nullopt;
    const Vec2 from = Object().WorldPosition();
    // A ball drawn larger, as the preview draws the bigger balls, is as much larger to what it meets.
    const float radius = Radius * Object().LocalScale().x;
    auto hit = Physics::Get().CircleCast(from, radius, mMoveDric, mMoveDis, layers);
    if (!hit) {
        Object().SetWorldPosition(from + mMoveDric * mMoveDis);
        return std::nullopt;
    }
    Object().SetWorldPosition(hit->point + hit->normal * radius);
    mMoveDric = glm::reflect(mMoveDric, hit->normal);
    return hit;
}

void DemoBall::Stop() {
    bActive = false;
    SetActive(false);
}

} // namespace vexa
