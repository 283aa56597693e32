/*
 * Shows the player's stars against the goal of the current award step, and pays the award once the
 * goal is met. ShowProgress draws the bar or the ready chest, and Refresh and Welcome both use it.
 * A tap on a reached goal opens a panel that gets TakeAward as its callback; that is where the
 * award is paid and the step advances.
 */
#include "ui/home/HomeStarBar.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "data/RewardRecords.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

constexpr float kStarFlightSeconds = 0.6f;
constexpr float kSecondsBetweenStars = 0.15f;

/// None once the player is past the last step.
const Record_StarAward* StarGoal() {
    return TableManager::GetRecord<Record_StarAward>(GlobalData::StarAwardStep());
}

bool IsReached(const Record_StarAward* goal) {
    // Dif is taken off the star total before comparing. With a Dif of 30 and a Goal of 20, 45
    // stars count as 15, and the goal is reached at 50.
    return goal && GlobalData::Stars() - goal->Dif >= goal->Goal;
}

} // namespace

VEXA_COMPONENT(HomeStarBar);

void HomeStarBar::Describe(Fields& fields) {
    fields.Part("StarButton", m_StarButton).Part("chest", mChest).Part("emblem", mEmblem).Part("ready", m_Eff_Baoxiang);
    fields.Part("count", m_progress).Part("progress", m_progressBar).Parts("flyingStar", m_Stars);
}

void HomeStarBar::OnCreate() {
    AddButtonEvent(m_StarButton, &HomeStarBar::OnTap);
}

void HomeStarBar::Refresh() {
    for (const Ref<SceneObject>& star : m_Stars)
        star->SetActive(false);
    ShowProgress(0);
}

void HomeStarBar::ShowProgress(int starsOnTheirWay) {
    const Record_StarAward* goal = StarGoal();
    // Stars in flight are already in the total, so they are taken off again: 15 towards the goal
    // with 10 on their way show as 5. With 20 on their way the result stops at 0.
    const int stars = goal ? std::max(GlobalData::Stars() - goal->Dif - starsOnTheirWay, 0) : 0;
    // Past the last step the text and the bar's value stay as they were, and the chest shows as
    // not ready.
    if (goal) {
        m_progress->SetText(fmt::format("{}/{}", stars, goal->Goal));
        m_progressBar->SetValue(float(stars) / float(std::max(goal->Goal, 1)));
    }
    // A chest that was ready before these stars came shows ready while they fly, not as an over-full bar.
    const bool ready = goal && stars >= goal->Goal;
    mBoxEff.Show(ready, "UIEffect/Eff_StarButton", mChest->Object());
    m_Eff_Baoxiang->SetActive(ready);
    m_progressBar->SetActive(!ready);
    if (ready) {
        mChest->Play();
    } else {
        mChest->Stop();
        mChest->Rewind();
    }
}

void HomeStarBar::Welcome(int starNum, Vec2 from) {
    // Draws the bar as it was before these stars. The next Refresh shows the full count.
    ShowProgress(starNum);
    // Limited by the star objects at hand; a larger starNum still counts in full for the bar.
    for (int index = 0; index < std::min(starNum, int(m_Stars.size())); ++index) {
        SceneObject& star = *m_Stars[index];
        // Placed before it is shown, so that it does not appear where its last flight ended.
        star.SetWorldPosition(from);
        star.SetActive(true);
        // The target is in this object's local space, which fits stars that are its direct
        // children. The third star leaves after 0.3 seconds and lands after 0.9.
        Tween::MoveLocal(star, Object().WorldToLocal(mEmblem->WorldPosition()), kStarFlightSeconds)
            .Delay(kSecondsBetweenStars * float(index))
            .Ease(Ease::InOutCubic)
            .OnFinished({this, [this, &star] { onFlayFinish(star); }});
    }
}

void HomeStarBar::onFlayFinish(SceneObject& star) {
    star.SetActive(false);
    AddEffect("UIEffect/Eff_StarBox", mEmblem);
}

void HomeStarBar::OnTap() {
    if (UIHomePanel::BLock())
        return;
    if (const Record_StarAward* goal = StarGoal(); IsReached(goal)) {
        UIManager::OpenAndAnnounce("UIDoubleRewardPanel",
                                   DoubleAwardData{goal->Award, {this, &HomeStarBar::TakeAward}});
    } else {
        UIManager::OpenAndAnnounce("UIStarAwardPanel");
    }
}

void HomeStarBar::TakeAward(bool doubled) {
    // Tested again, or a second call would pay for the next step before it is earned.
    const Record_StarAward* goal = StarGoal();
    if (!IsReached(goal))
        return;
    // Read before the step advances, so that the action sent below names the step that was paid.
    const int step = GlobalData::StarAwardStep();
    CommonTools::DispenseAward(goal->Award);
    GlobalData::SetStarAwardStep(step + 1);
    if (doubled) {
        // The goal still points to the row fetched above, so the second payment is the same award
        // and not that of the next step.
        CommonTools::DispenseAward(goal->Award);
        GlobalData::SendAction(ABDoubleAwardData{.type = ABDoubleAwardData::Type::StarReward, .awardKey = step});
    }
    Refresh();
}

} // namespace vexa
