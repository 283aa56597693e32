#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/ConvexShape.h"

namespace vexa {

/// The broad phase. Each axis is cut into bands, and each band knows, as bit sets, which boxes begin by it and which
/// end from it on; so the boxes that overlap any rectangle are four sets ANDed together. A sweep asks for one short
/// stretch after another. On a board this beats a tree, whose walk is one unpredictable branch after another.
class BandIndex {
public:
    /// Replaces the contents. A box is known by its place in `boxes`.
    void Build(std::span<const Rect> boxes);

    /// Calls `visit(place)` once for each box that the sweep may touch within `limit`, roughly from near to far.
    /// The visitor answers the limit from then on.
    template <class Visitor>
    void Walk(const Sweep& sweep, float limit, Visitor&& visit);

private:
    using Word = std::uint64_t;
    static constexpr size_t kWordBits = 64;
    static constexpr int kBands = 256;
    /// Widens every query, so that rounding never hides a contact from the exact test.
    static constexpr float kMargin = 1e-4f;

    /// Which of the four tables of sets.
    enum Table { kBegunX, kBegunY, kUnendedX, kUnendedY, kTableCount };

    glm::ivec2 BandOf(Vec2 point) const {
        return glm::clamp((point - mBounds.min) * mBandsPerUnit, Vec2(0), Vec2(kBands - 1));
    }
    Word* Set(int table, int band) { return mSets.data() + size_t(table * kBands + band) * mWords; }
    void Accumulate(int table, int firstBand, int step);
    /// Whether the swept rectangle has left the bounds for good.
    bool HasLeft(const Rect& swept, Vec2 direction) const;

    std::vector<Word> mSets;
    std::vector<Word> mUnvisited;
    size_t mWords = 0;
    Rect mBounds;
    Vec2 mBandsPerUnit{};
    float mStride = 0;
};

template <class Visitor>
void BandIndex::Walk(const Sweep& sweep, float limit, Visitor&& visit) {
    if (mWords == 0)
        return;
    std::ranges::fill(mUnvisited, ~Word{0});
    const Vec2 stretch = sweep.direction * mStride;
    const Vec2 low = glm::min(stretch, Vec2(0)) - (sweep.radius + kMargin);
    const Vec2 high = glm::max(stretch, Vec2(0)) + (sweep.radius + kMargin);

    // Nothing can be touched before the circle has come as far as the bounds.
    const Vec2 gap = glm::max(mBounds.min - sweep.origin, sweep.origin - mBounds.max) - sweep.radius;
    for (float travelled = std::max({gap.x, gap.y, 0.f}); travelled <= limit; travelled += mStride) {
        const Vec2 start = sweep.origin + sweep.direction * travelled;
        if (HasLeft({start + low, start + high}, sweep.direction))
            return;
        const glm::ivec2 first = BandOf(start + low);
        const glm::ivec2 last = BandOf(start + high);
        for (size_t word = 0; word < mWords; ++word) {
            Word found = mUnvisited[word] & Set(kBegunX, last.x)[word] & Set(kBegunY, last.y)[word] &
                         Set(kUnendedX, first.x)[word] & Set(kUnendedY, first.y)[word];
            mUnvisited[word] ^= found;
            for (; found != 0; found &= found - 1)
                limit = visit(word * kWordBits + size_t(std::countr_zero(found)));
        }
    }
}

inline bool BandIndex::HasLeft(const Rect& swept, Vec2 direction) const {
    return (swept.min.x > mBounds.max.x && direction.x >= 0) || (swept.max.x < mBounds.min.x && direction.x <= 0) ||
           (swept.min.y > mBounds.max.y && direction.y >= 0) || (swept.max.y < mBounds.min.y && direction.y <= 0);
}

} // namespace vexa
