/*
 * Implements the shared life of a screen: showing, hiding, shifting depth and tearing down.
 * Countdown callbacks and request keys are collected as the screen registers them, so that Destory
 * can withdraw them. Hiding leaves both lists alone, so a hidden screen still gets its countdowns
 * and replies.
 */
#include "ui/core/UIView.h"

#include "framework/TimeManager.h"
#include "net/NetworkManager.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/TapArea.h"
#include "sdk/SDKHelper.h"
#include "ui/core/UIManager.h"
#include "ui/shop/offers/UIClearADPanel.h"

namespace vexa {

void UIView::ShowPanel() {
    SetActive(true);
    m_UIState = UIState::Show;
    SDKHelper::SetBanner();
}

void UIView::HidePanel() {
    SetActive(false);
    m_UIState = UIState::Hide;
}

// Subscriptions, requests and countdowns are withdrawn before the object is destroyed, so that
// none of them calls into a screen that is gone. The countdown list is emptied before it is
// walked, so a second call finds no callback left to unregister.
void UIView::Destory() {
    ClearMessageListener();
    ClearNetWorkListener();
    for (const Action& callback : std::exchange(mCountDownCallBack, {}))
        TimeManager::Instance().UnRegistCountDown(callback);
    Object().Destroy();
    m_UIState = UIState::Destory;
}

void UIView::Close() {
    // While a closing animation plays, a newer screen of this class may be open: that one is not ours to close.
    if (UIManager::GetPanelScript(UIName()) == this)
        UIManager::HideUI(UIName(), true);
}

void UIView::TakeNoInput() {
    for (TapArea* area : Object().GetAllInTree<TapArea>(Search::All))
        area->SetEnabled(false);
}

// The shift is relative, so calls add up: a panel at 5 raised by 10 and again by 10 ends at 25,
// with m_UIDepth up by 20. The panels keep their distances from each other.
void UIView::ResetPanelDepth(int depth) {
    for (Panel* panel : Object().GetAllInTree<Panel>(Search::All))
        panel->SetDepth(panel->Depth() + depth);
    m_UIDepth += depth;
}

int UIView::GetMaxDepth() const {
    int highest = 0;
    for (const Panel* panel : Object().GetAllInTree<Panel>(Search::All))
        highest = std::max(highest, panel->Depth());
    return highest;
}

void UIView::Fuzzy(bool ifSlur) {
    Object().ForEachInTree([layer = Layer(ifSlur ? "Fuzzy" : "UI")](SceneObject& object) { object.SetLayer(layer); });
}

Vec2 UIView::GetChildPos(std::string_view path) const {
    const SceneObject* child = Object().Find(path);
    return child ? child->WorldPosition() : Vec2{};
}

void UIView::AddSelect(SceneObject* field, Delegate<void(SceneObject&, bool)> callback) {
    if (field)
        PointerListener::Of(*field).Selected.Add(std::move(callback));
}

void UIView::AddCountDown(Action callback) {
    // The stored callback is the one registered, because Destory needs it again to unregister.
    if (callback)
        TimeManager::Instance().RegistCountDown(mCountDownCallBack.emplace_back(std::move(callback)));
}

void UIView::SendHttpRequest(std::string_view funName, const HttpRequestBase& request) {
    KeepRequest(NetworkManager::Instance().SendHttpRequest(funName, request));
}

void UIView::SendHttpRequest(std::string_view funName, HttpCallback callback) {
    KeepRequest(NetworkManager::Instance().SendHttpRequest(funName, std::move(callback)));
}

void UIView::KeepRequest(std::string key) {
    if (!key.empty())
        mHttpRequest.push_back(std::move(key));
}

void UIView::ClearNetWorkListener() {
    for (const std::string& key : std::exchange(mHttpRequest, {}))
        NetworkManager::Instance().RemoveRequest(key);
}

SceneObject* UIView::CreateADClear() {
    // The strip's own layout puts it at the foot of its host, so it keeps the place it comes with.
    const auto strip = LoadAsset<Template>("UI/UIPrefab/UIClearAD");
    // Null when the template cannot be loaded; SetADClearDepth accepts that null and does nothing.
    return strip ? &strip->Instantiate(&Object()) : nullptr;
}

void UIView::SetADClearDepth(SceneObject* ad, int correct) {
    if (UIClearADPanel* strip = ad ? ad->Get<UIClearADPanel>() : nullptr)
        strip->SetPanelDepth(GetMaxDepth() + correct);
}

} // namespace vexa
