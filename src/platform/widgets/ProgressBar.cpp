/*
 * Keeps a value from 0 to 1 and lays out the bar's parts to match it. SetValue and SetThumb lead
 * to Show, which fills or shortens the foreground and then places the thumb along Track. ValueAt
 * goes the other way, from a point to a value.
 */
#include "platform/widgets/ProgressBar.h"

#include "platform/widgets/Bounds.h"

namespace vexa {

VEXA_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp01(value); // Callers divide by goals that may be 0.
    const bool changed = std::exchange(mValue, value) != value;
    Show();
    // Raised last, so that listeners find the parts already in place.
    if (changed)
        ValueChanged(value);
}

float ProgressBar::BackgroundWidth() const {
    const Widget* background = Background();
    return background ? background->Width() : Track().Size().x;
}

void ProgressBar::SetThumb(SceneObject* thumb) {
    mThumb = thumb;
    Show();
}

void ProgressBar::Describe(Fields& fields) {
    fields.OptionalPart("foreground", mForeground)
        .OptionalPart("background", mBackground)
        .OptionalPart("thumb", mThumb);
    fields.Attribute("value", mValue).Attribute("vertical", mVertical).Attribute("crop", mCrops).Cloned(mFullRect);
}

void ProgressBar::Check(Checker& checker) const {
    if (!mForeground && !(mThumb && Background()))
        checker.Report("a bar needs a part \"foreground\", or a \"thumb\" and a background");
}

float ProgressBar::ValueAt(Vec2 point) const {
    const Rect track = Track();
    return (point - track.min)[Axis()] / track.Size()[Axis()];
}

const Widget* ProgressBar::Background() const {
    return mBackground ? mBackground.Get() : Object().Get<Widget>();
}

Rect ProgressBar::Track() const {
    const Widget* widget = mForeground ? mForeground.Get() : Background();
    // The full rectangle is used once known, since the foreground's present one shrinks with the
    // value.
    return widget ? TransformWithin(widget->Object(), Object()).Bounds(mFullRect.value_or(widget->LocalRect()))
                  : Rect{};
}

void ProgressBar::Show() {
    if (mForeground)
        ShowForeground();
    if (mThumb)
        ShowThumb();
}

void ProgressBar::ShowForeground() {
    if (mCrops) {
        mForeground->SetFillFrom(mVertical ? Side::Bottom : Side::Left);
        mForeground->SetFill(mValue);
        return;
    }
    if (!mFullRect) {
        Vec2 pivot = mForeground->Pivot();
        // Puts the pivot at the start, so that this end stays put while the other moves. mFullRect
        // is read afterwards, to go with the new pivot.
        pivot[Axis()] = 0;
        mForeground->SetPivot(pivot);
        mFullRect = mForeground->LocalRect();
    }
    // Never shorter than it is thick, which would squash its round ends.
    Vec2 size = mFullRect->Size();
    // A full bar of 200 by 20 is 100 long at 0.5, but 20 and not 10 at 0.05. At 0 it would still
    // be 20 long, so the fill hides it.
    size[Axis()] = std::max(size[Axis()] * mValue, std::min(size.x, size.y));
    mForeground->SetSize(size);
    mForeground->SetFill(mValue > 0 ? 1 : 0);
}

void ProgressBar::ShowThumb() {
    const Rect track = Track();
    const Vec2 place = TransformWithin(*mThumb->Parent(), Object()).Inverse().Point(Lerp(track.min, track.max, mValue));
    Vec2 position = mThumb->LocalPosition();
    position[Axis()] = place[Axis()];
    mThumb->SetLocalPosition(position);
}

} // namespace vexa
