/*
 * Floats one lucky prop at a time over the home page while the level and the count of takes allow
 * it. The flag and the item count live in an engine service, so the static OnItemGone reaches them
 * without a spawner. OnCreate has to clear an earlier day's takes before OnStart decides, once for
 * this spawner's life, whether props are offered.
 */
#include "ui/home/LuckyPropSpawner.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

struct LuckyPropState {
    bool isShowLuckyProp = false;
    int num = 0; // items on screen
};

LuckyPropState& Lucky() {
    return Engine::Service<LuckyPropState>();
}

/// Whether the takes that were counted belong to an earlier day.
bool HasLuckyDayPassed() {
    const std::optional<std::int64_t> firstTake = text::ParseInt64(Prefs::GetString(PlayerKey::FirstGetLuckyProp));
    if (!firstTake)
        return true;
    const DateTime then = CommonTools::FormatTime(*firstTake);
    const DateTime now = CommonTools::FormatTime(CommonTools::LocalNow());
    // One part that has grown is enough: from 31 January to 1 February the day falls, but the
    // month rises.
    return now.year > then.year || now.month > then.month || now.day > then.day;
}

bool IsLuckyPropOffered() {
    const int level = GlobalData::CurrentLevel();
    return std::ranges::count(GameConfig::ShpwLuckyHide(), level) == 0 && level >= GameConfig::OpenLuckyPropLevel() &&
           Prefs::GetInt(PlayerKey::LuckyPropTimes) < GameConfig::LuckyPropTimes();
}

} // namespace

VEXA_COMPONENT(LuckyPropSpawner);

void LuckyPropSpawner::OnItemGone() {
    Lucky().isShowLuckyProp = false;
    --Lucky().num;
}

void LuckyPropSpawner::OnCreate() {
    AddMessageListener(UIEvt::ShowHome, [this] { mIsOnHomePanel = true; });
    AddMessageListener(UIEvt::ShowMap, [this] { mIsOnHomePanel = false; });
    Lucky() = {};
    if (HasLuckyDayPassed())
        Prefs::SetInt(PlayerKey::LuckyPropTimes, 0);
}

void LuckyPropSpawner::OnStart() {
    mIsOpenLuckyProp = IsLuckyPropOffered();
    const GameConfig::FloatList firstWait = GameConfig::ShowLuckyBuffTime();
    if (mIsOpenLuckyProp && firstWait.size() >= 2)
        After(Random::Range(firstWait[0], firstWait[1]), [] { Lucky().isShowLuckyProp = true; });
}

void LuckyPropSpawner::OnUpdate() {
    if (!mIsOpenLuckyProp || !mIsOnHomePanel)
        return;
    LuckyPropState& lucky = Lucky();
    if (!lucky.isShowLuckyProp) {
        // Time on the map does not count towards the wait, because the early return above skips
        // it.
        mShowTime += Time::Delta();
        if (mShowTime <= GameConfig::ShowLuckyPropInterval())
            return;
        lucky.isShowLuckyProp = true;
        mShowTime = 0;
    }
    // The flag stays set while the item floats, so it is the count that keeps each frame from
    // adding another.
    if (lucky.num <= 0) {
        AddEffect("UI/UIPrefab/LuckyProp", &Object());
        ++lucky.num;
    }
}

} // namespace vexa
