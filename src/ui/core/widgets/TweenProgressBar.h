#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class ProgressBar;

/// Moves the progress bar on its object from one value to another. It is enabled while it does.
class TweenProgressBar final : public Component {
public:
    /// Takes the place of one that is running. Without a duration the bar jumps to `to` at once.
    static TweenProgressBar& Begin(ProgressBar& bar, float duration, float from, float to);

    void Describe(Fields& fields) override { fields.Attribute("from", from).Attribute("to", to); }

    float Value() const;
    void SetValue(float value);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    float from = 0;
    float to = 1;
    /// Gets the bar's value after every step.
    Delegate<void(float)> mChangeCallBack;
    /// Called once, when the run ends.
    Action OnFinished;

private:
    ProgressBar& Bar() const;
    void Sample(float factor);
    void Finish();
};

} // namespace vexa
