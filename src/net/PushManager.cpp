#include "net/PushManager.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "ui/home/UIHomePanel.h"
#include "ui/shop/rewards/UIReturnRewardPanel.h"

namespace vexa {

bool PushManager::Init() {
    const auto lastExit = static_cast<std::int64_t>(Prefs::GetFloat(PlayerKey::LastOutTimes));
    if (lastExit < 1)
        return true;

    const std::int64_t now = CommonTools::LocalNow();
    const std::int64_t hoursAway = (now - lastExit) / kMillisecondsPerHour;
    for (const Record_BackAward* reward : TableManager::Rows<Record_BackAward>()) {
        if (reward->LiveTimeMin <= hoursAway && hoursAway < reward->LiveTimeMax) {
            Welcome(*reward, now);
            break;
        }
    }
    return true;
}

void PushManager::Welcome(const Record_BackAward& reward, std::int64_t now) {
    if (reward.AddAward != 0)
        Prefs::SetString(PlayerKey::AddBallCloseTime, std::to_string(now + reward.AddAward * kMillisecondsPerHour));
    if (!reward.Award.empty() || reward.AddAward > 0)
        UIHomePanel::RegisterPop<UIReturnRewardPanel>(PopWeight::BackAward, PopType::Once, reward.ID);
}

} // namespace vexa
