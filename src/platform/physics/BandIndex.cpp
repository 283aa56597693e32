#include "platform/physics/BandIndex.h"

namespace vexa {
namespace {

/// A stretch of this many mean boxes usually holds the hit, and few boxes besides.
constexpr float kStrideInBoxes = 1.4f;
/// Bounds the length of a walk when the boxes are small and far apart.
constexpr float kMostStridesAcross = 64;

} // namespace

void BandIndex::Build(std::span<const Rect> boxes) {
    mWords = (boxes.size() + kWordBits - 1) / kWordBits;
    mSets.assign(size_t{kTableCount} * kBands * mWords, 0);
    mUnvisited.resize(mWords);
    if (boxes.empty())
        return;

    mBounds = boxes.front();
    float thickness = 0;
    for (const Rect& box : boxes) {
        mBounds = mBounds.Union(box);
        thickness += std::min(box.Size().x, box.Size().y);
    }
    const Vec2 extent = mBounds.Size() + kMargin;
    mBandsPerUnit = float(kBands) / extent;
    mStride =
        std::max(kStrideInBoxes * thickness / float(boxes.size()), std::max(extent.x, extent.y) / kMostStridesAcross);

    for (size_t place = 0; place < boxes.size(); ++place) {
        const Word bit = Word{1} << place % kWordBits;
        for (const int axis : {0, 1}) {
            Set(kBegunX + axis, BandOf(boxes[place].min)[axis])[place / kWordBits] |= bit;
            Set(kUnendedX + axis, BandOf(boxes[place].max)[axis])[place / kWordBits] |= bit;
        }
    }
    for (const int axis : {0, 1}) {
        Accumulate(kBegunX + axis, 0, 1);
        Accumulate(kUnendedX + axis, kBands - 1, -1);
    }
}

/// Adds to each band's set those of all the bands before it, going from `firstBand` by `step`.
void BandIndex::Accumulate(int table, int firstBand, int step) {
    for (size_t word = 0; word < mWords; ++word) {
        Word soFar = 0;
        for (int band = firstBand; band >= 0 && band < kBands; band += step)
            soFar = Set(table, band)[word] |= soFar;
    }
}

} // namespace vexa
