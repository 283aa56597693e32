/*
 * Calls the components' hooks in passes and frees what was destroyed. Start moves queued
 * components onto the two lists that Update and AfterFrame walk. Those lists hold Refs, which turn
 * null once a component is freed, so destruction need not touch them. Destroyed objects wait on
 * lists of their own until FreeDestroyed.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"

namespace vexa {

Scene::Scene() {
    // Set by hand, since InheritFlags makes an object without a parent inactive, and with it
    // everything below.
    mTop.mActiveInTree = true;
}

Scene& Scene::Current() {
    return Engine::Service<Scene>();
}

SceneObject* Scene::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    // For "a/b/c" this looks for "a", and Find then follows "b/c" from there. Without a slash the
    // whole text is the name.
    SceneObject* found = Current().mTop.FindDescendant(nameOrPath.substr(0, slash), Search::ActiveOnly);
    if (found && slash != nameOrPath.npos)
        found = found->Find(nameOrPath.substr(slash + 1));
    // The walk along the path ignores the active flags, so the result is checked here.
    return found && found->IsActiveInTree() ? found : nullptr;
}

void Scene::Start() {
    // By index: starting one may make more.
    for (size_t i = 0; i < mStarting.size(); ++i) {
        Component* component = mStarting[i];
        if (!component)
            continue;
        if (!component->IsRunning()) {
            component->mStartQueued = false;
            continue;
        }
        mUpdating.emplace_back(component);
        mAfterFrame.emplace_back(component);
        Guard([component] { component->OnStart(); });
    }
    mStarting.clear();
}

void Scene::Update() {
    RunPass(mUpdating, &Component::OnUpdate, &Component::mWantsUpdate);
}

void Scene::AfterFrame() {
    RunPass(mAfterFrame, &Component::OnAfterFrame, &Component::mWantsAfterFrame);
}

void Scene::RunPass(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wanted) {
    for (Component* component : components)
        if (component && component->IsRunning())
            Guard([&] { (component->*hook)(); });
    // A component that is merely not running keeps its place, and so its turn in the order.
    std::erase_if(components, [wanted](Component* component) { return !component || !(component->*wanted); });
}

void Scene::Broadcast(void (Component::*hook)(bool), bool value) {
    for (Component* component : mTop.GetAllInTree<Component>())
        if (component->IsRunning())
            Guard([&] { (component->*hook)(value); });
}

void Scene::FreeDestroyed() {
    // A hook may destroy more, and may read anything destroyed in this frame: nothing is freed until all have run.
    const auto sayFarewell = [](Component* component) {
        if (component->mCreated)
            Guard([component] { component->OnDestroy(); });
    };
    while (!mDestroyedObjects.empty() || !mDestroyedComponents.empty()) {
        size_t objects = 0;
        size_t components = 0;
        // By index, as a hook may add to either list while it is walked.
        while (objects < mDestroyedObjects.size() || components < mDestroyedComponents.size()) {
            if (components < mDestroyedComponents.size())
                sayFarewell(mDestroyedComponents[components++].get());
            else
                for (Component* component : mDestroyedObjects[objects++]->GetAllInTree<Component>(Search::All))
                    sayFarewell(component);
        }
        // Destructors may destroy still more, which then goes onto fresh lists.
        const auto freedObjects = std::exchange(mDestroyedObjects, {});
        const auto freedComponents = std::exchange(mDestroyedComponents, {});
        // A destroyed object still points at its old parent, which may be freed earlier in this
        // batch. The link is cut before the two lists go out of scope, so no destructor can follow
        // it.
        for (const auto& object : freedObjects)
            object->mParent = nullptr;
    }
}

} // namespace vexa
