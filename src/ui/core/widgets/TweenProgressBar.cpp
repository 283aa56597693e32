/*
 * Runs a factor from 0 to 1 through a platform tween and maps it onto the bar's range in Sample.
 * Begin reuses the component already on the bar, so a new run replaces the old one's range and
 * callback.
 */
#include "ui/core/widgets/TweenProgressBar.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/ProgressBar.h"

namespace vexa {

VEXA_COMPONENT(TweenProgressBar);

TweenProgressBar& TweenProgressBar::Begin(ProgressBar& bar, float duration, float from, float to) {
    TweenProgressBar& tween = bar.Object().GetOrAdd<TweenProgressBar>();
    tween.from = from;
    tween.to = to;
    // Drops the callback of a replaced run. The caller sets its own on the returned object, after
    // a jump without a duration has already happened.
    tween.OnFinished = {};
    tween.SetEnabled(duration > 0);
    if (duration > 0) {
        Tween::Value(tween, 0, 1, duration, {&tween, &TweenProgressBar::Sample})
            .OnFinished({&tween, &TweenProgressBar::Finish});
    } else {
        // A run still going would otherwise move the bar away from the value set here.
        Tween::Stop(tween, Tween::Kind::Value);
        tween.Sample(1);
    }
    return tween;
}

ProgressBar& TweenProgressBar::Bar() const {
    return *Ref(Object().Get<ProgressBar>());
}

float TweenProgressBar::Value() const {
    return Bar().Value();
}

void TweenProgressBar::SetValue(float value) {
    Bar().SetValue(value);
}

void TweenProgressBar::Sample(float factor) {
    SetValue(Lerp(from, to, Clamp01(factor)));
    mChangeCallBack(Value());
}

void TweenProgressBar::Finish() {
    SetEnabled(false);
    // Emptied before the call, so that the callback can begin another run and set its callback.
    std::exchange(OnFinished, {})();
}

} // namespace vexa
