#include "events/addball/UIAddBall.h"

#include "config/CommonTools.h"
#include "events/ActivityManager.h"
#include "events/addball/Activity_AddBall.h"
#include "events/screens/EventScreens.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

Activity_AddBall* AddBallEvent() {
    return ActivityManager::GetActivity<Activity_AddBall>();
}

} // namespace

VEXA_COMPONENT(UIAddBallIcon);
VEXA_COMPONENT(UIAddBallPanel);

void UIAddBallIcon::Describe(Fields& fields) {
    fields.Part("hours", mTime);
}

void UIAddBallIcon::OnCreate() {
    AddButtonEvent(&Object(), [] { UIManager::OpenUI<UIAddBallPanel>(); });
}

void UIAddBallIcon::Init() {
    ActivityId = Activity_AddBall::kId;
    Object().SetActive(ActivityManager::IsOpen(ActivityId));
}

void UIAddBallIcon::UpdateState() {
    Object().SetActive(ActivityManager::IsOpen(ActivityId));
    UpdateTime();
}

void UIAddBallIcon::UpdateTime() {
    const Activity_AddBall* event = AddBallEvent();
    // The window ends by its own clock, with no notice: the icon goes as it ends, not with a stale "1h".
    if (!event || !event->IsOpen()) {
        Object().SetActive(false);
        return;
    }
    mTime->SetText(fmt::format("{}h", event->RemainTime() / kMillisecondsPerHour + 1));
}

void UIAddBallPanel::Describe(Fields& fields) {
    fields.Part("ok", m_OKButton).Part("time", Time).OptionalPart("ani", mAni);
}

void UIAddBallPanel::OnCreate() {
    AddButtonEvent(m_OKButton, [this] { Close(); });
    AddMessageListener(DataEvt::ActivityTime, &UIAddBallPanel::ShowTime);
}

void UIAddBallPanel::ShowPanel() {
    UIView::ShowPanel();
    ShowTime(); // at once, not with the first tick a second later
    if (mAni)
        mAni->Play("Anm_UISoghpanel_tongyong_open");
}

void UIAddBallPanel::ShowTime() {
    // Once the window has passed, the screen shows no time rather than a negative one.
    if (const Activity_AddBall* event = AddBallEvent())
        Time->SetText(CommonTools::FormaRemaintTime(std::max<std::int64_t>(0, event->RemainTime())));
}

void UIAddBallPanel::Destory() {
    if (std::exchange(mClosing, true))
        return;
    if (!mAni) {
        UIView::Destory();
        return;
    }
    StartRoutine(EventScreens::FlyToIcon(
        *this, *mAni, "Anm_UISoghpanel_tongyong", [] { return EventScreens::HomeIcon(kIconPath); }, 0.3f,
        [this] { UIView::Destory(); }));
}

} // namespace vexa
