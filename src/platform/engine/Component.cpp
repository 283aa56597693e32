/*
 * Moves a component through its life and keeps the classes that can be made by name. SetEnabled
 * and Remove only change flags and then call Synchronize, which compares them with what has
 * already run and calls the hooks now due.
 */
#include "platform/engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Scene.h"

namespace vexa {
namespace {

struct Registry {
    // The keys are views, not copies, so a registered name must live as long as the registry; the
    // macro passes a string literal.
    std::unordered_map<std::string_view, ComponentRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

Registry& TheRegistry() {
    // Built on first use, so static registrations in other source files work in whatever order
    // they run.
    static Registry registry;
    return registry;
}

} // namespace

std::string_view Component::ClassName() const {
    return ComponentRegistry::NameOf(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (mObject)
        Synchronize();
}

void Component::Remove() {
    if (IsDestroyed())
        return;
    // Marking comes before Synchronize, which then sees the component as inactive and calls
    // OnDisable if it was running.
    MarkDestroyed();
    Scene::Current().Bury(mObject->Detach(*this));
    Synchronize();
}

void Component::Synchronize() {
    const auto isActive = [this] { return mObject->IsActiveInTree() && !IsDestroyed(); };
    if (!mCreated && isActive()) {
        mCreated = true;
        Guard([this] { OnCreate(); });
    }
    // Activity is asked again because OnCreate may have hidden the object or removed the
    // component.
    if (mRunning == (mEnabled && isActive()))
        return;
    // Flipped before the hook runs, so a nested Synchronize from inside the hook sees the new
    // state.
    mRunning = !mRunning;
    // The exchange queues the start only on the first run; enabling again later does not repeat
    // it.
    if (mRunning && !std::exchange(mStartQueued, true))
        Scene::Current().QueueStart(*this);
    Guard([this] { mRunning ? OnEnable() : OnDisable(); });
}

Fields& Fields::Add(const Field& field) {
    mFields.push_back(field);
    return *this;
}

bool ComponentRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    TheRegistry().names.emplace(type, name);
    // The first registration of a name stays, and a second one answers false.
    return TheRegistry().factories.emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second();
}

bool ComponentRegistry::Has(std::string_view name) {
    return TheRegistry().factories.contains(name);
}

std::string_view ComponentRegistry::NameOf(const std::type_info& type) {
    const auto found = TheRegistry().names.find(type);
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

} // namespace vexa
