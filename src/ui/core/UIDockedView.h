#pragma once

#include <optional>

#include "ui/core/UIView.h"

namespace vexa {

/// A screen that belongs to an icon, and flies back into it when it closes. The manager forgets it at once; it lives on
/// for its closing clip and its flight, taking no more taps. The clip is that of the `ClipPlayer` on its root, named by
/// the template's `closeClip`; without one, or when it is switched off, it is destroyed at once.
class UIDockedView : public UIView {
public:
    static constexpr float kClipSeconds = 0.7f;
    static constexpr float kFlightSeconds = 0.2f;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    /// An override releases what it holds and then calls this.
    void Destory() override;

    bool IsClosing() const { return mClosing; }

protected:
    /// The world position to fly to; none to just vanish. It is asked when the clip has ended.
    virtual std::optional<Vec2> DockPosition() const = 0;
    /// Its scale when it arrives.
    virtual float DockScale() const { return 0.5f; }
    /// When the flight has ended, or it was switched off on the way, just before it is destroyed.
    virtual void OnDocked() {}

    /// The icon at `path` on that screen, if the screen is loaded and has it.
    static std::optional<Vec2> IconOn(std::string_view panelId, std::string_view path);
    /// An icon in the home page's left or right column.
    static std::optional<Vec2> LeftHomeIcon(std::string_view name);
    static std::optional<Vec2> RightHomeIcon(std::string_view name);

private:
    /// Switched off while it closes, it docks at once: nothing of the rest would be seen.
    void OnDisable() override;
    Routine DelayClose();
    void Dock();

    std::string mCloseClip;
    bool mClosing = false;
};

} // namespace vexa
