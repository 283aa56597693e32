#pragma once

#include <tuple>

#include "framework/Events.h"
#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"

namespace vexa {

using ClickCallback = Delegate<void(SceneObject&)>;

/// What screens and the pages and items inside them have in common: subscriptions, buttons, effects and copies.
///
/// Every `Callback` below is a method of the deriving class, `&Screen::OnPaid`, or a closure. Either way this component
/// owns it, so it is never called after the component is gone.
class UIElement : public Component {
public:
    /// Listens on the bus that carries `Evt`: SceneEvt, DataEvt, UIEvt, SDKEvent or ActivityEvt. A callback that takes
    /// `const EventValues<event>&` (or `const EventArgs&`) hears the event when it is sent with values, any other when
    /// it is sent without.
    template <class Evt, class Callback>
    void AddMessageListener(Evt event, Callback callback) {
        Observer<Evt>& observer = std::get<Observer<Evt>>(mObservers);
        Subscribe(observer);
        if constexpr (TakesArguments(static_cast<Callback*>(nullptr)))
            observer.BindEvtN(event, {this, std::move(callback)});
        else
            observer.BindEvt(event, {this, std::move(callback)});
    }

    template <class Evt, class Method, class Class>
    void RemoveMessageListener(Evt event, Method Class::*method) {
        Observer<Evt>& observer = std::get<Observer<Evt>>(mObservers);
        if constexpr (TakesArguments(static_cast<Method Class::**>(nullptr)))
            observer.UnbindEvtN(event, {this, method});
        else
            observer.UnbindEvt(event, {this, method});
    }

    void ClearMessageListener();

    /// The callback may take the clicked object. A `UIButtonEvent` on the object gives it the game's press behaviour.
    template <class Callback>
    void AddButtonEvent(SceneObject* button, Callback callback) {
        AddClick(button, {this, std::move(callback)});
    }
    /// Only takes a callback off a plain button; one that a `UIButtonEvent` holds stays.
    template <class Method, class Class>
    void RemoveButtonEvent(SceneObject* button, Method Class::*method) {
        RemoveClick(button, {this, method});
    }

    /// A copy of `original` under `parent`, switched on, at the parent's origin and unscaled. None when either is
    /// missing.
    static SceneObject* Copy(SceneObject* parent, const SceneObject* original);
    static SceneObject* Copy(SceneObject* parent, const Template* original);
    template <class T, class Original>
    static T* Copy(SceneObject* parent, const Original& original) {
        SceneObject* copy = Copy(parent, original);
        return copy ? copy->template Get<T>() : nullptr;
    }

    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return ResMngr::LoadAsset<T>(path);
    }
    template <class T, class Callback>
    void LoadAssetAsy(const std::string& path, Callback callback) {
        ResMngr::LoadAssetAsync<T>(path, {this, std::move(callback)});
    }

    template <class Callback>
    TaskId DelayCall(double seconds, Callback callback) {
        return After(seconds, std::move(callback));
    }

    using Component::SetActive;
    /// Switches the object, or the component's object, when it exists.
    static void SetActive(SceneObject* object, bool active);
    static void SetActive(const Component* component, bool active);

protected:
    /// An instance of the template at `path` under `root`, unscaled; none when it does not load.
    static SceneObject* Spawn(const std::string& path, SceneObject* root, Vec2 localPosition);

    template <class Evt>
    void StopListening() {
        std::get<Observer<Evt>>(mObservers).UnbindAll();
    }

private:
    template <class Class>
    static constexpr bool TakesArguments(void (Class::**)(const EventArgs&)) {
        return true;
    }
    template <class Class>
    static constexpr bool TakesArguments(void (Class::**)(const EventArgs&) const) {
        return true;
    }
    template <class Class, auto kEvent, int kForm>
    static constexpr bool TakesArguments(void (Class::**)(const EventValues<kEvent, kForm>&)) {
        return true;
    }
    template <class Class, auto kEvent, int kForm>
    static constexpr bool TakesArguments(void (Class::**)(const EventValues<kEvent, kForm>&) const) {
        return true;
    }
    template <class Callback>
    static constexpr bool TakesArguments(Callback*) {
        return std::is_invocable_v<Callback&, const EventArgs&>;
    }

    static void Subscribe(Observer<SceneEvt>& observer);
    static void Subscribe(Observer<DataEvt>& observer);
    static void Subscribe(Observer<UIEvt>& observer);
    static void Subscribe(Observer<SDKEvent>& observer);
    static void Subscribe(Observer<ActivityEvt>& observer);
    static void AddClick(SceneObject* button, ClickCallback callback);
    static void RemoveClick(SceneObject* button, const ClickCallback& callback);

    std::tuple<Observer<SceneEvt>, Observer<DataEvt>, Observer<UIEvt>, Observer<SDKEvent>, Observer<ActivityEvt>>
        mObservers;
};

} // namespace vexa
