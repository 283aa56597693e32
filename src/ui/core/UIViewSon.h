#pragma once

#include "ui/core/UIElement.h"

namespace vexa {

/// The base of the pages, rows and items inside a screen. Its subscriptions last until its object is destroyed.
class UIViewSon : public UIElement {
public:
    /// Called by the screen that holds it.
    virtual void Refresh() {}

    /// Taking away one scene-event callback ends all of them.
    template <class Evt, class Method>
    void RemoveMessageListener(Evt event, Method method) {
        UIElement::RemoveMessageListener(event, method);
        if constexpr (std::is_same_v<Evt, SceneEvt>)
            StopListening<SceneEvt>();
    }

    static SceneObject* AddEffect(const std::string& path, SceneObject* root, Vec2 localPos = {}) {
        return Spawn(path, root, localPos);
    }

    /// Tags it and everything below it.
    void SetTag(const std::string& tag) {
        Object().ForEachInTree([&tag](SceneObject& object) { object.SetTag(tag); });
    }

protected:
    /// An override calls the base.
    void OnDestroy() override { ClearMessageListener(); }
};

} // namespace vexa
