#pragma once

#include <map>
#include <vector>

namespace vexa {

/// Draws the numbers of new merge pieces. The odds depend on the highest number on the board.
class NumberWeights {
public:
    /// Reads the CombineWeight table. Throws std::invalid_argument for a malformed row.
    static NumberWeights FromTable();

    int Draw(int highestOnBoard) const;

private:
    /// The draws from `min` up to, but not including, `max` give the number.
    struct WeightItem {
        int num;
        int min;
        int max;
    };
    using Weights = std::vector<WeightItem>;

    const Weights& WeightsFor(int highestOnBoard) const;

    std::map<int, Weights> mWeightDic;
    /// Those of the first and the last row serve the numbers that have no row.
    Weights mMinWeight;
    Weights mMaxWeight;
    int mMaxConfigNum = 4096;
};

} // namespace vexa
