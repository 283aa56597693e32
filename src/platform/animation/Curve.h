#pragma once

#include "platform/animation/Keyframes.h"

namespace vexa {

/// A number as a function of progress from 0 to 1. A template gives it as the name of an ease ("outCubic") or as keys
/// ("0: 0, 0.3: 1.2 out, 1: 1").
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : mEase(ease) {}
    Curve(std::initializer_list<Keyframes<float>::Key> keys) : mKeys(keys) {}

    float At(float progress) const { return mKeys.IsEmpty() ? ApplyEase(mEase, progress) : mKeys.At(progress); }

    friend bool ParseAttribute(std::string_view text, Curve& curve) {
        const std::optional<Ease> ease = FindEase(text);
        curve = Curve(ease.value_or(Ease::Linear));
        return ease || ParseAttribute(text, curve.mKeys);
    }

private:
    Ease mEase = Ease::Linear;
    Keyframes<float> mKeys;
};

} // namespace vexa
