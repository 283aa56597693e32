/*
 * Closes a screen in stages: its clip plays, then it flies to its icon while it fades, then
 * OnDocked runs and the object is destroyed. Destory starts this as a routine or skips it, and
 * OnDisable cuts it short through Dock. Static helpers find the icon's position on another screen.
 */
#include "ui/core/UIDockedView.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "ui/core/UIManager.h"

namespace vexa {

void UIDockedView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Attribute("closeClip", mCloseClip);
}

void UIDockedView::Check(Checker& checker) const {
    const auto* player = Object().Get<ClipPlayer>();
    if (!mCloseClip.empty() && !(player && player->Has(mCloseClip)))
        checker.Report(fmt::format("there is no clip \"{}\"", mCloseClip));
}

void UIDockedView::Destory() {
    // A second call while it closes returns here, so the clip does not start again.
    if (std::exchange(mClosing, true))
        return;
    if (mCloseClip.empty() || !IsRunning())
        UIView::Destory();
    else
        StartRoutine(DelayClose());
}

void UIDockedView::OnDisable() {
    if (mClosing && !IsDestroyed())
        Dock();
}

Routine UIDockedView::DelayClose() {
    // Relies on the player and the clip that Check looks for.
    Object().Get<ClipPlayer>()->Play(mCloseClip);
    co_await Wait::Seconds(kClipSeconds);

    if (const std::optional<Vec2> dock = DockPosition()) {
        Tween::Move(Object(), *dock, kFlightSeconds).Ease(Ease::In);
        Tween::Scale(Object(), DockScale(), kFlightSeconds);
    }
    // The fade also runs without a dock position, so the whole close takes 0.7 + 0.2 = 0.9 seconds
    // either way.
    Tween::Alpha(Object(), 0, kFlightSeconds).Ease(Ease::In);
    co_await Wait::Seconds(kFlightSeconds);
    Dock();
}

void UIDockedView::Dock() {
    Guard([this] { OnDocked(); });
    // The base version is named on purpose: the virtual one would see mClosing set and return
    // without destroying anything.
    UIView::Destory();
}

std::optional<Vec2> UIDockedView::IconOn(std::string_view panelId, std::string_view path) {
    const UIView* screen = UIManager::GetPanelScript(panelId);
    if (!screen || !screen->Object().Find(path))
        return std::nullopt;
    return screen->GetChildPos(path);
}

std::optional<Vec2> UIDockedView::LeftHomeIcon(std::string_view name) {
    return IconOn("UIMainPanel", fmt::format("DragPart/Main/UIHomePanel/TopLeft/TableLeft/{}", name));
}

std::optional<Vec2> UIDockedView::RightHomeIcon(std::string_view name) {
    return IconOn("UIMainPanel", fmt::format("DragPart/Main/UIHomePanel/TopRight/TableRight/{}", name));
}

} // namespace vexa
