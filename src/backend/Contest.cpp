#include "backend/Contest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/RandomStream.h"

namespace vexa::backend {
namespace {

constexpr Millis kHalfDay = kDay / 2;
/// How far a rival's total may stray from what its place in the field suggests.
constexpr float kLuck = 0.15f;

/// The share of its final gems that a rival has after that half day. Some half days go much better than others.
double Progress(RandomStream& random, int halfDay, int halfDays) {
    double sofar = 0;
    double total = 0;
    for (int i = 0; i < halfDays; ++i) {
        const double effort = random.Range(0.2f, 1.f);
        total += effort;
        sofar += i <= halfDay ? effort : 0;
    }
    return sofar / total;
}

} // namespace

std::vector<Contest::Rival> Contest::RivalsAt(Millis now) const {
    const int halfDays = int((mRound.closes - mRound.opens + kHalfDay - 1) / kHalfDay);
    const int halfDay = int(std::clamp<Millis>((now - mRound.opens) / kHalfDay, 0, halfDays - 1));
    RandomStream random(std::uint64_t(mPlayerId) << 32 ^ std::uint64_t(mRound.id));

    std::vector<int> ids(mRule.rivalIds);
    std::iota(ids.begin(), ids.end(), 1);
    random.Shuffle(ids);
    std::vector<Rival> rivals;
    for (int place = 0; place < mRule.rivals; ++place) {
        // Each place has the same fraction of the one above it: a few strong rivals, and many that are easily passed.
        const double share = std::pow(double(mRule.fewestGems) / mRule.mostGems, double(place) / (mRule.rivals - 1));
        const double finalGems = mRule.mostGems * share * random.Range(1 - kLuck, 1 + kLuck);
        rivals.push_back({ids[place], int(std::ceil(finalGems * Progress(random, halfDay, halfDays)))});
    }
    std::ranges::stable_sort(rivals, std::greater(), &Rival::gems);
    return rivals;
}

int Contest::RankAt(Millis now, int playerGems) const {
    return 1 + int(std::ranges::count_if(RivalsAt(now), [=](const Rival& rival) { return rival.gems > playerGems; }));
}

} // namespace vexa::backend
