/*
 * Connects a screen or item to the event buses, to button clicks and to templates. The header's
 * templates wrap a callback with its owner and end up here, where Subscribe picks the subject by
 * the event type and AddClick picks the click source by what the button carries. The component
 * holds one observer for each event type, shared by all its listeners of that type.
 */
#include "ui/core/UIElement.h"

#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "game/GameManager.h"
#include "platform/engine/Template.h"
#include "platform/widgets/PointerListener.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIButtonEvent.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

// Angle and active state are left alone, so an effect from Spawn keeps those of its template,
// while ShowCopy sets both.
SceneObject* ResetPose(SceneObject& object, Vec2 position) {
    object.SetLocalPosition(position);
    object.SetLocalScale(1);
    return &object;
}

SceneObject* ShowCopy(SceneObject& copy) {
    ResetPose(copy, {});
    copy.SetLocalAngle(0);
    // The copy is switched on whatever state the original was in, so a hidden object can serve as
    // the pattern for list items.
    copy.SetActive(true);
    return &copy;
}

} // namespace

// AddMessageListener calls this for each callback it adds, so the same observer may be registered
// more than once.
void UIElement::Subscribe(Observer<SceneEvt>& observer) {
    GameManager::Instance().SceneSubject().Register(observer);
}

void UIElement::Subscribe(Observer<DataEvt>& observer) {
    GlobalData::Instance().subject.Register(observer);
}

void UIElement::Subscribe(Observer<UIEvt>& observer) {
    UIManager::Instance().subject.Register(observer);
}

void UIElement::Subscribe(Observer<SDKEvent>& observer) {
    SDKManager::Instance().mSubject.Register(observer);
}

void UIElement::Subscribe(Observer<ActivityEvt>& observer) {
    ActivityManager::RegisteEvt(observer);
}

void UIElement::ClearMessageListener() {
    // An observer without callbacks hears nothing, and leaves its subject when it is freed with this component.
    std::apply([](auto&... observers) { (observers.UnbindAll(), ...); }, mObservers);
}

void UIElement::AddClick(SceneObject* button, ClickCallback callback) {
    if (!button)
        return;
    // The game's button raises Clicked only after its own drag check and delay, so the callback
    // must hang on it and not on a plain listener beside it.
    if (auto* gameButton = button->Get<UIButtonEvent>())
        gameButton->Clicked.Add(std::move(callback));
    else
        PointerListener::Of(*button).Clicked.Add(std::move(callback));
}

void UIElement::RemoveClick(SceneObject* button, const ClickCallback& callback) {
    if (button)
        PointerListener::Of(*button).Clicked.Remove(callback);
}

SceneObject* UIElement::Copy(SceneObject* parent, const SceneObject* original) {
    return parent && original ? ShowCopy(original->Clone(parent)) : nullptr;
}

SceneObject* UIElement::Copy(SceneObject* parent, const Template* original) {
    return parent && original ? ShowCopy(original->Instantiate(parent)) : nullptr;
}

SceneObject* UIElement::Spawn(const std::string& path, SceneObject* root, Vec2 localPosition) {
    const auto effect = LoadAsset<Template>(path);
    // The shared pointer holds the template until its instance has been made.
    return effect ? ResetPose(effect->Instantiate(root), localPosition) : nullptr;
}

void UIElement::SetActive(SceneObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void UIElement::SetActive(const Component* component, bool active) {
    if (component)
        component->SetActive(active);
}

} // namespace vexa
