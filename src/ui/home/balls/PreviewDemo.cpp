/*
 * Runs the preview's small ball game without the physics engine moving anything: each `Move` casts
 * the ball's circle along its path and handles what it meets. A brick that is met counts down and
 * finally swaps its tile for the break effect. Effects are replaced by destroying the old one
 * before adding the next.
 */
#include "ui/home/balls/PreviewDemo.h"

#include "platform/physics/Physics.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/home/balls/BallCollection.h"

namespace vexa {

VEXA_COMPONENT(PreviewBrick);
VEXA_COMPONENT(PreviewBall);

namespace {

constexpr const char* kDemoLayer = "Preview";
constexpr const char* kDemoEnd = "bottom";
/// Enough for a ball that meets a corner within one step.
constexpr int kBouncesPerStep = 4;
/// Keeps a ball that has just bounced from meeting the same wall at once.
constexpr float kClearance = 0.0005f;

// Needs a normal of length 1. Direction (0.6, 0.8) against a ceiling with normal (0, -1) has a dot
// product of -0.8 and becomes (0.6, -0.8).
Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2 * glm::dot(direction, normal) * normal;
}

} // namespace

void PreviewBrick::Describe(Fields& fields) {
    fields.Part("tile", mTile).Part("number", mNumber);
}

void PreviewBrick::OnCreate() {
    ResetBrick();
}

void PreviewBrick::ChangeBrokenEffect(const std::string& path) {
    if (mBreak)
        mBreak->Destroy();
    // Built ahead and kept inactive until the last hit. It hangs beside the brick, under the same
    // parent, at the brick's position.
    mBreak =
        AddEffect(path.empty() ? BallCollection::kDefaultBreak : path, Object().Parent(), Object().LocalPosition());
    SetActive(mBreak, false);
}

void PreviewBrick::Hit() {
    if (mHits <= 0)
        return;
    // The tenth hit brings the count from 1 to 0, which hides the tile and starts the effect;
    // later hits stop at the check above.
    mNumber->SetText(std::to_string(--mHits));
    if (mHits > 0)
        return;
    mTile->SetActive(false);
    SetActive(mBreak, true);
}

void PreviewBrick::ResetBrick() {
    mHits = kHits;
    mNumber->SetText(std::to_string(mHits));
    mTile->SetActive(true);
    SetActive(mBreak, false);
}

void PreviewBall::Describe(Fields& fields) {
    fields.Part("image", mImage).Attribute("radius", mRadius);
}

void PreviewBall::Shoot(Vec2 worldStart, Vec2 direction) {
    Object().SetWorldPosition(worldStart);
    // The direction must not be zero, as it cannot be normalized. Its length has no effect on
    // speed.
    mDirection = glm::normalize(direction);
    mShot = mMoving = true;
    SetActive(true);
}

void PreviewBall::Move() {
    if (!mMoving)
        return;
    Vec2 position = Object().WorldPosition();
    const float radius = mRadius * Object().WorldScale().x;
    float left = kStep;
    // A step is spent piecewise: with 0.03 to go and a wall at 0.01, the ball moves 0.01, turns,
    // and has 0.02 left. After the last allowed bounce, whatever remains is dropped.
    for (int bounce = 0; bounce < kBouncesPerStep && left > 0; ++bounce) {
        const std::optional<CastHit> hit =
            Physics::Get().CircleCast(position, radius, mDirection, left, LayerMask{kDemoLayer});
        if (!hit) {
            position += mDirection * left;
            break;
        }
        position += mDirection * hit->distance + hit->normal * kClearance;
        left -= hit->distance;
        // Returns before the position is written, so the ball vanishes where the previous frame
        // left it.
        if (hit->object && hit->object->Name() == kDemoEnd) {
            mMoving = false;
            SetActive(false);
            return;
        }
        // Looks up through the parents, so the object that was hit may be a child of the brick.
        if (PreviewBrick* brick = hit->object ? hit->object->GetInParents<PreviewBrick>() : nullptr)
            brick->Hit();
        mDirection = Reflect(mDirection, hit->normal);
    }
    Object().SetWorldPosition(position);
}

void PreviewBall::ResetBall() {
    mShot = mMoving = false;
    SetActive(false);
}

void PreviewBall::SetMoveEffect(const std::string& path) {
    if (mTrail)
        mTrail->Destroy();
    mTrail = path.empty() ? nullptr : AddEffect(path, &Object());
}

void PreviewBall::SetIcon(const std::string& sprite) {
    mImage->SetSpriteName(sprite);
}

} // namespace vexa
