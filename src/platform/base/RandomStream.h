#pragma once

#include <cstdint>
#include <utility>

namespace vexa {

/// A small seeded generator that gives the same numbers on every machine, which the standard distributions do not.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : mState(seed) {}

    /// A counter passed through a 64-bit mixing function.
    std::uint64_t Next() {
        std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// In [from, to); `from` when the range is empty.
    int Range(int from, int to) {
        return to <= from ? from : int(from + std::int64_t(Next() % std::uint64_t(std::int64_t(to) - from)));
    }
    /// In [from, to], both ends included.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// In [0, 1], both ends included.
    float Value() { return float(Next() >> 40) / float(0xFFFFFF); }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = int(items.size()); i > 1; --i)
            std::swap(items[i - 1], items[Range(0, i)]);
    }

private:
    std::uint64_t mState;
};

} // namespace vexa
