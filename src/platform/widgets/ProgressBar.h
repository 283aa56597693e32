#pragma once

#include "platform/widgets/ImageWidget.h"

namespace vexa {

/// Shows a value from 0 to 1 by the length of its part "foreground", which the template draws full, and by the place
/// of its part "thumb". The part "background" defaults to the widget on its own object.
class ProgressBar : public Component {
public:
    /// Raised by every change, whether the player or code made it.
    Event<float> ValueChanged;

    float Value() const { return mValue; }
    /// Clamped to 0..1. Works while hidden too.
    void SetValue(float value);

    float BackgroundWidth() const;
    ImageWidget* Foreground() const { return mForeground; }
    SceneObject* Thumb() const { return mThumb; }
    /// None leaves the old thumb standing where it is.
    void SetThumb(SceneObject* thumb);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

protected:
    void OnCreate() override { Show(); }
    /// The value that a point of the object's own space stands for; not clamped.
    float ValueAt(Vec2 point) const;

private:
    int Axis() const { return mVertical ? 1 : 0; }
    const Widget* Background() const;
    /// The stretch that the value runs along, in the object's own space.
    Rect Track() const;
    void Show();
    void ShowForeground();
    void ShowThumb();

    Ref<ImageWidget> mForeground;
    Ref<Widget> mBackground;
    Ref<SceneObject> mThumb;
    float mValue = 1;
    bool mVertical = false;
    bool mCrops = false;
    /// The foreground's rectangle in its own space before it was first shortened.
    std::optional<Rect> mFullRect;
};

} // namespace vexa
