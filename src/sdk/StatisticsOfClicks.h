#pragma once

#include "data/GameMode.h"
#include "framework/Singleton.h"

namespace vexa {

class NativeUI;

/// Paces the ads that come between levels. Its counts start again with every launch.
class StatisticsOfClicks : public Singleton<StatisticsOfClicks> {
public:
    /// Called once for each level the player leaves. Answers whether an interstitial was due.
    bool CheckLookAD(GameMode mode);
    /// Fills the result screen's ad card, or hides it in the first levels.
    void ShowNativeAd(int level, NativeUI* view);
    void StatisticsButtonClick();

private:
    friend class Singleton<StatisticsOfClicks>;
    StatisticsOfClicks() = default;

    int mActivityLevelEnds = 0;
    int mCommonLevelEnds = 0;
};

} // namespace vexa
