#include "platform/physics/BoundsTree.h"

namespace vexa {
namespace {

/// Widens every box, so that rounding never hides a contact from the exact test.
constexpr float kMargin = 1e-4f;

/// Stays finite for 0, where infinity would turn a box test into 0 x infinity.
float Inverse(float value) {
    constexpr float kTiny = 1e-20f;
    return 1 / (std::abs(value) < kTiny ? kTiny : value);
}

} // namespace

BoundsTree::Ray::Ray(const Sweep& sweep)
    : mLow(sweep.origin - (sweep.radius + kMargin)), mHigh(sweep.origin + (sweep.radius + kMargin)),
      mInverse(Inverse(sweep.direction.x), Inverse(sweep.direction.y)) {}

void BoundsTree::Build(std::span<Leaf> leaves) {
    mNodes.clear();
    if (!leaves.empty())
        AddSubtree(leaves);
}

void BoundsTree::AddSubtree(std::span<Leaf> leaves) {
    Node node{.min = leaves[0].min, .max = leaves[0].max, .id = leaves[0].id};
    for (const Leaf& leaf : leaves) {
        node.min = glm::min(node.min, leaf.min);
        node.max = glm::max(node.max, leaf.max);
    }
    const size_t index = mNodes.size();
    mNodes.push_back(node);
    if (leaves.size() == 1)
        return;

    const Vec2 size = node.max - node.min;
    const int axis = size.x >= size.y ? 0 : 1;
    const size_t half = leaves.size() / 2;
    std::ranges::nth_element(leaves, leaves.begin() + static_cast<ptrdiff_t>(half), {},
                             [axis](const Leaf& leaf) { return leaf.min[axis] + leaf.max[axis]; });
    AddSubtree(leaves.first(half));
    mNodes[index].secondChild = static_cast<uint32_t>(mNodes.size());
    AddSubtree(leaves.subspan(half));
}

} // namespace vexa
