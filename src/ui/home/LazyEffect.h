#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// An effect that is made when it is first needed, and from then on only shown and hidden.
class LazyEffect {
public:
    void Show(bool shown, const std::string& path, SceneObject& parent) {
        if (shown && !mEffect)
            mEffect = UIViewSon::AddEffect(path, &parent);
        UIElement::SetActive(mEffect, shown);
    }

private:
    Ref<SceneObject> mEffect;
};

} // namespace vexa
