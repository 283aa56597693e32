/*
 * Turns each table row into consecutive ranges of draws, then picks a number by finding the range
 * that a random draw falls into. The row is chosen by the highest number on the board.
 */
#include "game/merge/NumberWeights.h"

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"

namespace vexa {

NumberWeights NumberWeights::FromTable() {
    NumberWeights result;
    for (const Record_CombineWeight* row : TableManager::Rows<Record_CombineWeight>()) {
        Weights weights;
        for (const std::string& entry : text::Split(row->Weight, '|')) {
            const std::vector<int> numberAndWeight = TypeExtend::SplitInts(entry, ',');
            // Ranges are laid end to end: "2,60|4,40" gives 2 the draws 0 to 59 and 4 the draws 60
            // to 99.
            const int min = weights.empty() ? 0 : weights.back().max;
            weights.push_back({numberAndWeight.at(0), min, min + numberAndWeight.at(1)});
        }
        const int highest = TypeExtend::ToInt(row->ID);
        if (result.mWeightDic.empty()) {
            result.mMinWeight = weights;
        } else {
            // Overwritten by each later row, so the last one read remains.
            result.mMaxWeight = weights;
            result.mMaxConfigNum = highest;
        }
        result.mWeightDic[highest] = std::move(weights);
    }
    return result;
}

const NumberWeights::Weights& NumberWeights::WeightsFor(int highestOnBoard) const {
    if (const auto own = mWeightDic.find(highestOnBoard); own != mWeightDic.end())
        return own->second;
    // A number between two rows gets the first row's odds, not those of the nearest row.
    return highestOnBoard < mMaxConfigNum ? mMinWeight : mMaxWeight;
}

int NumberWeights::Draw(int highestOnBoard) const {
    const int draw = Random::Range(0, 100);
    for (const WeightItem& item : WeightsFor(highestOnBoard))
        if (item.min <= draw && draw < item.max)
            return item.num;
    // Reached when the weights do not cover the draw, as when they add up to less than 100.
    return 2;
}

} // namespace vexa
