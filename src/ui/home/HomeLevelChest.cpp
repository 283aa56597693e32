/*
 * Finds the chest to show from the player's level and the stored step, and pays it out on a tap.
 * Refresh keeps the chest it displayed and whether it was earned, and OnTap acts on these two.
 * After a payout the step advances and Refresh runs again, which brings up the next chest.
 */
#include "ui/home/HomeLevelChest.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

struct NextChest {
    const Record_LevelChest* row = nullptr;
    bool earned = false;
    /// Where the way to it begins: the level of the chest before it.
    int fromLevel = 0;
};

/// The first chest that has not been taken; none once every chest has been, as none is left to count the way to.
NextChest FindNextChest(int level, int step) {
    NextChest next;
    // The rows must come in rising order of level, because the first one not reached ends the
    // search.
    for (const Record_LevelChest* row : TableManager::Rows<Record_LevelChest>()) {
        const std::optional<int> number = text::ParseInt(row->ID);
        if (!number) {
            Log::Error("The level chest \"{}\" has no number", row->ID);
            continue;
        }
        const bool reached = level >= row->NeedLevel;
        // The braces are evaluated before the assignment, so next.row is still the previous chest
        // here. With chests 1 to 3 at levels 5, 10 and 20, level 12 and step 2 give chest 2,
        // earned, from level 5; step 3 gives chest 3, not earned, from level 10.
        next = {row, reached && *number >= step, next.row ? next.row->NeedLevel : 0};
        if (!reached || next.earned)
            return next;
    }
    // Each chest is reached and lies below the step, so all have been taken.
    return {};
}

} // namespace

VEXA_COMPONENT(HomeLevelChest);

void HomeLevelChest::Describe(Fields& fields) {
    fields.Part("LevelChestButton", mLevelChestButton).Part("chest", mChestAnim).Part("ready", mLevelChestOpen);
    fields.Part("levelsLeft", mChestNeedPassLevel).Part("way", mProgress);
}

void HomeLevelChest::OnCreate() {
    AddButtonEvent(mLevelChestButton, &HomeLevelChest::OnTap);
}

void HomeLevelChest::Refresh() {
    const int level = GlobalData::CurrentLevel();
    const NextChest next = FindNextChest(level, GlobalData::LevelChestStep());
    Object().SetActive(next.row != nullptr);
    if (!next.row)
        return;
    mCurrentChest = next.row;
    mCanOpenChest = next.earned;

    // At level 12 on the way from 10 to 20 the bar stands at 0.2. The lower bound of 1 avoids a
    // division by zero when two chests share a level.
    mProgress->SetValue(float(level - next.fromLevel) / float(std::max(next.row->NeedLevel - next.fromLevel, 1)));
    mLevelChestOpen->SetActive(next.earned);
    mChestNeedPassLevel->SetActive(!next.earned);
    mChestFlashEffect.Show(!next.earned, "GameEffect/Eff_levelBox_flash", mChestAnim->Object());
    mChestOpenEffect.Show(next.earned, "UIEffect/Eff_levelBox_open", mChestAnim->Object());
    if (next.earned) {
        mChestAnim->Play("Anm_levelBox_Sprite_lingqu_1");
        return;
    }
    // Takes the chest out of the clip it played while ready, as after a payout the next one may
    // not be earned.
    mChestAnim->Stop();
    mChestAnim->Rewind();
    const std::string levelsLeft = fmt::format("[FEFE00]{}[-]", next.row->NeedLevel - level);
    mChestNeedPassLevel->SetText(CommonTools::FormatLan("UI_V6b_text2", levelsLeft));
}

void HomeLevelChest::OnTap() {
    // Before the first Refresh there is no chest to act on.
    if (!mCurrentChest)
        return;
    if (mCanOpenChest) {
        const std::vector<AwardItem> award = CommonTools::AnalysisAward(mCurrentChest->Award);
        CommonTools::DispenseAward(award);
        UIManager::OpenAndAnnounce("UINormalRewardPanel", award);
        // The step rises by one, so chests must be numbered without gaps. It has to change before
        // Refresh, which would otherwise find the same chest earned again.
        GlobalData::SetLevelChestStep(GlobalData::LevelChestStep() + 1);
        Refresh();
    } else {
        UIManager::OpenAndAnnounce("UILevelBoxHelp", mCurrentChest->ID);
    }
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::LevelChestButton);
}

} // namespace vexa
