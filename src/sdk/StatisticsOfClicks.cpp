/*
 * Counts level ends and asks for an interstitial after every few, with one count for the weekly
 * and star modes and another for the rest. It also decides by level whether a native ad card is
 * filled or hidden.
 */
#include "sdk/StatisticsOfClicks.h"

#include "data/GlobalData.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr int kActivityEndsPerAd = 2;

int CommonEndsPerAd(int level) {
    constexpr int kLastGentleLevel = 40;
    constexpr int kLastMiddleLevel = 100;
    // Up to level 40 every third end brings an ad, from 41 to 100 every second, and from 101 each
    // one.
    return level <= kLastGentleLevel ? 3 : level <= kLastMiddleLevel ? 2 : 1;
}

/// The count starts again even when no ad is ready, or the player is ad-free.
bool CountLevelEnd(int& ends, int endsPerAd, int level) {
    // Not a test for equality, because the limit falls as levels rise: a count of 2 carried from
    // level 40 to 41 becomes 3 against a limit of 2.
    if (++ends < endsPerAd)
        return false;
    ends = 0;
    SDKManager::Instance().ShowInterstitialAd({.cid = level});
    return true;
}

} // namespace

bool StatisticsOfClicks::CheckLookAD(GameMode mode) {
    const int level = GlobalData::CurrentLevel();
    if (mode == GameMode::Weekly || mode == GameMode::StarCollect)
        return CountLevelEnd(mActivityLevelEnds, kActivityEndsPerAd, level);
    // Below kFirstAdLevel the count is not even touched. The activity modes above have no such
    // floor.
    return level >= kFirstAdLevel && CountLevelEnd(mCommonLevelEnds, CommonEndsPerAd(level), level);
}

void StatisticsOfClicks::ShowNativeAd(int level, NativeUI* view) {
    if (level >= kFirstAdLevel)
        SDKManager::Instance().ShowNativeAd(view);
    else if (view)
        view->SetActive(false);
}

void StatisticsOfClicks::StatisticsButtonClick() {
    UIManager::Instance().subject.Notify(UIEvt::StatisticsOfAD);
}

} // namespace vexa
