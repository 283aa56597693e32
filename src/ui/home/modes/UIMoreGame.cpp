/*
 * Shows the two best scores and starts either mode through ModeStart. OnStart binds the buttons
 * and fills the labels with what is known at that moment, and the LoginEnd message fills them
 * again through the same ShowScores. Refresh touches the achievements alone, so the scores do not
 * change with it.
 */
#include "ui/home/modes/UIMoreGame.h"

#include "data/DailyTaskManager.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/home/modes/ModeStart.h"

namespace vexa {

VEXA_COMPONENT(UIMoreGame);

void UIMoreGame::Describe(Fields& fields) {
    fields.Part("classicBest", mClassic_best_score).Part("mergeBest", mShootMerge_best_score);
    fields.Part("Classic", m_classic).Part("Merge", m_ShootMerge).OptionalPart("achievements", mAchievements);
}

void UIMoreGame::Refresh() {
    // Goals reached elsewhere show as claimable each time the page comes into view.
    if (mAchievements)
        mAchievements->Refresh();
}

void UIMoreGame::OnStart() {
    AddButtonEvent(m_classic, &UIMoreGame::StartClassic);
    AddButtonEvent(m_ShootMerge, &UIMoreGame::StartMerge);
    // The server's data may come after the page.
    AddMessageListener(DataEvt::LoginEnd, &UIMoreGame::ShowScores);
    // Shown at once as well, because a login that ended before the listener was added would not be
    // heard here.
    ShowScores();
}

void UIMoreGame::ShowScores() {
    mClassic_best_score->SetText(ModeStart::ClassicBest());
    // The merge score is a number and is printed as it is, so a player without one sees whatever
    // GetCombineScore returns, while the classic score comes as text.
    mShootMerge_best_score->SetText(std::to_string(GlobalData::GetCombineScore()));
}

void UIMoreGame::StartClassic() {
    ModeStart::Classic();
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::ClassicButton);
    DailyTaskManager::Instance().EnterEndlessMode();
}

void UIMoreGame::StartMerge() {
    ModeStart::Merge();
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::MergeButton);
}

} // namespace vexa
