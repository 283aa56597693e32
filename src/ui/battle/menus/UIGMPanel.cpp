/*
 * Reads a level number from one of two text fields and either opens that level's preview or
 * records a run of levels as passed.
 */
#include "ui/battle/menus/UIGMPanel.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/base/Text.h"
#include "platform/widgets/TextInput.h"
#include "ui/battle/GameFlow.h"

namespace vexa {

VEXA_COMPONENT(UIGMPanel);

namespace {

constexpr int kUnlockStars = 3;

} // namespace

void UIGMPanel::Describe(Fields& fields) {
    fields.Part("jumpLevel", mInput).Part("jump", mJump).Part("Shade", mBg);
    fields.Part("unlockLevel", mInput1).Part("unlock", mUnlock);
}

void UIGMPanel::OnCreate() {
    AddButtonEvent(mJump, &UIGMPanel::ClickJump);
    AddButtonEvent(mUnlock, &UIGMPanel::ClickUnlock);
    AddButtonEvent(mBg, &UIView::Close);
}

void UIGMPanel::ClickJump() {
    // Empty or non-numeric text becomes 0, which the check below rejects along with negative
    // numbers.
    const int level = text::ParseInt(mInput->Value()).value_or(0);
    if (level < 1)
        return;
    Close();
    GameFlow::OpenPreview(level);
}

void UIGMPanel::ClickUnlock() {
    // Text that is no number gives 0, so the loop does not run. With records for levels 1 to 50,
    // entering 80 updates 50 levels and stops.
    const int last = text::ParseInt(mInput1->Value()).value_or(0);
    // The campaign ends where its rows do; those of event levels follow after a gap.
    for (int level = 1; level <= last && TableManager::GetRecord<Record_Level>(level); ++level)
        GlobalData::UpdateLevel(level, kUnlockStars, 0);
}

} // namespace vexa
