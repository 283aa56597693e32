#include "net/PushManager.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "ui/home/UIHomePanel.h"
#include "ui/shop/rewards/UIReturnRewardPanel.h"

namespace vexa {

bool PushManager::Init() {
    mAbsenceBegan = 0;
    const auto lastExit = static_cast<std::int64_t>(Prefs::GetFloat(PlayerKey::LastOutTimes));
    if (lastExit < 1)
        return true;

    const std::int64_t now = CommonTools::LocalNow();
    const std::int64_t hoursAway = (now - lastExit) / kMillisecondsPerHour;
    for (const Record_BackAward* reward : TableManager::Rows<Record_BackAward>()) {
        if (reward->LiveTimeMin <= hoursAway && hoursAway < reward->LiveTimeMax) {
            // A forced stop no longer finds the absence again: the game is seen running until each second.
            if (reward->AddAward != 0)
                Prefs::SetString(PlayerKey::AddBallCloseTime,
                                 std::to_string(now + reward->AddAward * kMillisecondsPerHour));
            if (!reward->Award.empty() || reward->AddAward > 0) {
                mAbsenceBegan = lastExit;
                UIHomePanel::RegisterPop<UIReturnRewardPanel>(PopWeight::BackAward, PopType::Once, reward->ID);
            }
            break;
        }
    }
    return true;
}

bool PushManager::PayReturnReward(const Record_BackAward& reward) {
    // A forced stop leaves the absence as it was, and a clock moved back may show it again: it pays once.
    if (mAbsenceBegan == 0 || GlobalData::Record().returnAwardAbsence >= mAbsenceBegan)
        return false;
    GlobalData::SafeModifyValue([this](GameRecord& record) { record.returnAwardAbsence = mAbsenceBegan; });
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(reward.Award);
    CommonTools::DispenseAward(awards);
    if (!awards.empty())
        GlobalData::SendAction(ABReturnAwardData{.awardData = reward.Award});
    return true;
}

} // namespace vexa
