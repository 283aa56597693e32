#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

/// Collects what the asset build finds wrong with a template.
class Checker {
public:
    virtual ~Checker() = default;

    virtual void Report(std::string_view problem) = 0;
    /// Reports unless `name` is empty or names something of that kind: "sprite", "texture", "template", "sound",
    /// "text".
    virtual void Require(std::string_view kind, std::string_view name) = 0;
};

/// A behaviour attached to a scene object. The engine calls its hooks; a failure in one is logged and ends only that
/// call. A class that templates name, or that is cloned, says `VEXA_COMPONENT(Class);` in its .cpp file.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet usable in the constructor.
    SceneObject& Object() const { return *mObject; }
    /// Its registered name; empty when it has none.
    std::string_view ClassName() const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree: the time between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return mRunning; }
    /// Shows or hides the component's object.
    void SetActive(bool active) const { mObject->SetActive(active); }
    /// Destroys this component alone.
    void Remove();

    /// See `Scheduler`; this component is the owner.
    TaskId StartRoutine(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }
    template <class Callback>
    TaskId After(double seconds, Callback callback) {
        return Scheduler::After(seconds, {this, std::move(callback)});
    }

    /// Lists the attributes and parts. An override first calls its base's.
    virtual void Describe(Fields&) {}
    /// Gets the `<data>` child of its element, after the attributes and parts are set. May throw.
    virtual void ReadData(const TemplateNode&) {}
    /// Called by the asset build on a loaded component whose hooks never run.
    virtual void Check(Checker&) const {}

protected:
    /// Once, when the object is first active: inside `Instantiate`, or later for a hidden child. Children come before
    /// their parents, and all attributes and parts are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Also at the moment it is destroyed.
    virtual void OnDisable() {}
    /// Once, before the first update, and never inside the call that made it.
    virtual void OnStart() {}
    /// At the end of the frame in which it was destroyed, if it was ever created.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The world transform last read from the object is out of date. Only take note; do not read or change it here.
    virtual void OnTransformChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Every frame while running. The defaults take the component off the scene's lists, so they are not for calling.
    virtual void OnUpdate() { mWantsUpdate = false; }
    virtual void OnAfterFrame() { mWantsAfterFrame = false; }

    /// Calls the hooks that a change of the enabled or active flags has made due.
    void Synchronize();

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStartQueued = false;
    bool mWantsUpdate = true;
    bool mWantsAfterFrame = true;
};

/// The component classes that can be made by name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    }
    /// None for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    /// Empty for a class that is not registered.
    static std::string_view NameOf(const std::type_info& type);

private:
    static bool Add(std::string_view name, const std::type_info& type, Factory factory);
};

#define VEXA_COMPONENT(Class)                                                                                          \
    [[maybe_unused]] static const bool kRegistered##Class = ::vexa::ComponentRegistry::Add<Class>(#Class)

} // namespace vexa
