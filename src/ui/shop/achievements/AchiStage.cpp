/*
 * Works out how far the player has come in an achievement by finding the last claimed step in its
 * comma-separated goal list.
 */
#include "ui/shop/achievements/AchiStage.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/base/Text.h"

namespace vexa {

AchiStage::AchiStage(const Record_Achi& achievement) : goals(text::Split(achievement.Goals, ',')) {
    const AchiItem* claimed = GlobalData::GetAchiItem(achievement.ID);
    if (!claimed)
        return;
    // A step that names none of the goals starts the achievement again.
    const auto found = std::ranges::find(goals, std::to_string(claimed->step));
    // One is added because stages count from 1, one to pass the claimed goal: with goals 11,12,13
    // and step 12 the index is 1 and the stage 3.
    if (found != goals.end())
        stage = int(found - goals.begin()) + 2;
}

const Record_AchiGoal* AchiStage::Goal() const {
    return AllClaimed() ? nullptr : TableManager::GetRecord<Record_AchiGoal>(goals[std::size_t(stage - 1)]);
}

const Record_AchiGoal* AchiStage::LastGoal() const {
    return goals.empty() ? nullptr : TableManager::GetRecord<Record_AchiGoal>(goals.back());
}

} // namespace vexa
