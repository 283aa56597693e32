#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// Owns every scene object and calls the components' hooks, in the order in which the components started.
class Scene {
public:
    Scene();
    static Scene& Current();

    /// The first active object of that name, or at that path "a/b/c" below the first active object named "a".
    static SceneObject* Find(std::string_view nameOrPath);
    /// The nameless holder of the objects that have no parent: the place to start a walk of the whole tree.
    SceneObject& Top() { return mTop; }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void QueueStart(Component& component) { mStarting.emplace_back(&component); }
    void Bury(std::unique_ptr<SceneObject> object) { mDestroyedObjects.push_back(std::move(object)); }
    void Bury(std::unique_ptr<Component> component) { mDestroyedComponents.push_back(std::move(component)); }

    void Start();
    void Update();
    void AfterFrame();
    void RunPass(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wanted);
    void NotifyPause(bool paused) { Broadcast(&Component::OnPause, paused); }
    void NotifyFocus(bool focused) { Broadcast(&Component::OnFocus, focused); }
    void Broadcast(void (Component::*hook)(bool), bool value);
    void FreeDestroyed();
    void Clear() { mTop.DestroyChildren(); }
    bool IsEmpty() const { return mTop.ChildCount() == 0; }

    SceneObject mTop{""};
    std::vector<Ref<Component>> mStarting;
    std::vector<Ref<Component>> mUpdating;
    std::vector<Ref<Component>> mAfterFrame;
    std::vector<std::unique_ptr<SceneObject>> mDestroyedObjects;
    std::vector<std::unique_ptr<Component>> mDestroyedComponents;
};

} // namespace vexa
