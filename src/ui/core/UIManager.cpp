/*
 * Opens, stacks, hides and destroys screens by their id, with one queue as the record of what is
 * loaded or loading. Opening goes through Open or CreatAsy to Create, which builds the view from
 * its template, enters it in the queue and gives it a depth before showing it. Opening a listed
 * screen again moves it to the end and shows it with the new parameter. The queue's order decides
 * which screens count as below another, so the order of queue changes and switching matters
 * throughout.
 */
#include "ui/core/UIManager.h"

#include "board/effects/ScreenShake.h"
#include "config/TableManager.h"
#include "framework/toolkit/MessageDispatcher.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "ui/core/UIView.h"
#include "ui/core/dialogs/WaitPanels.h"

namespace vexa {
namespace {

const Record_view* FindConfig(std::string_view panelId) {
    const auto* config = TableManager::GetRecord<Record_view>(std::string(panelId));
    if (!config)
        Log::Error("the panel confige not found Id is {}", panelId);
    return config;
}

// A screen above the limit stands apart: it does not push up the depth of new screens, is not
// switched off by them, and does not make the purchase wait rise.
bool TakesPartInStacking(const UIView& view) {
    return view.UIDepth() <= UIManager::PANEL_DEPTH_MAX;
}

/// A screen may play a closing clip before it is gone. Meanwhile it is no longer on the list, so the taps belong to
/// what is now on top.
void DestroyScreen(UIView& view) {
    view.TakeNoInput();
    view.Destory();
}

} // namespace

bool UIManager::Init() {
    // Only the list is emptied; the screens themselves are not destroyed here.
    m_UIShowQueue.clear();
    if (!m_Root) {
        m_Root = Scene::Find("UIRoot");
        if (const SceneObject* camera = m_Root ? m_Root->Find("CameraUI") : nullptr)
            m_UICamera = camera->Get<Camera>();
    }
    return true;
}

void UIManager::Update() {
    constexpr int kCoinBankDebugPage = 3;
    if (Input::WasReleased(Key::F9))
        OpenAndAnnounce("UICoinBankShowPanel", kCoinBankDebugPage);
    if (Input::WasReleased(Key::F10))
        HideUI<UINetWaitPanel>();
    if (Input::WasReleased(Key::F7))
        MessageDispatcher::Instance().UnRegisterListener("1234", {this, &UIManager::messageTest});
}

void UIManager::messageTest(const Message& message) {
    if (const auto* text = std::any_cast<std::string>(&message.data))
        Log::Info("{}", *text);
}

// The result points into the queue and is valid only until the queue changes. Find itself may
// erase entries, so a pointer from an earlier call should not be used after another one.
UIManager::Entry* UIManager::Find(std::string_view panelId) {
    // A screen whose object was destroyed behind our back no longer counts as loaded.
    std::erase_if(m_UIShowQueue, [](const Entry& entry) { return !entry.loading && !entry.view.GetIfAlive(); });
    for (Entry& entry : m_UIShowQueue)
        if (entry.config->ID == panelId)
            return &entry;
    return nullptr;
}

void UIManager::Remove(std::string_view panelId) {
    std::erase_if(m_UIShowQueue, [panelId](const Entry& entry) { return entry.config->ID == panelId; });
}

void UIManager::OpenAndAnnounce(std::string_view panelId, ScreenParam param, bool bAsyn) {
    UIManager& manager = Instance();
    // An asynchronous request for a listed screen falls through to Open, which reopens it. Open
    // answers true only for a newly created and shown screen, so a reopening sends no PanelOpen.
    if (bAsyn && !manager.Find(panelId))
        manager.CreatAsy(panelId, std::move(param));
    else if (manager.Open(panelId, std::move(param)))
        Notify<UIEvt::PanelOpen>(panelId);
}

void UIManager::OpenUI(std::string_view panelId, ScreenParam param) {
    Instance().Open(panelId, std::move(param));
}

bool UIManager::Open(std::string_view panelId, ScreenParam param) {
    if (Find(panelId)) {
        Reopen(panelId, std::move(param));
        return false;
    }
    const Record_view* config = FindConfig(panelId);
    return config && Create(*config, ResMngr::LoadAsset<Template>(config->AssetPath).get(), std::move(param));
}

void UIManager::Reopen(std::string_view panelId, ScreenParam param) {
    // A copy, because Raise removes the entry from the queue and adds it again.
    const Entry entry = *Find(panelId);
    // While the screen is loading the new parameter is dropped, and it arrives with the one from
    // the first request.
    if (entry.loading)
        return;
    entry.view->m_Param = std::move(param);
    Raise(entry);
    entry.view->ShowPanel();
}

// The entry passed in must not be an element of the queue, since Remove would erase it before it
// is pushed back.
void UIManager::Raise(const Entry& entry) {
    Remove(entry.config->ID);
    m_UIShowQueue.push_back(entry);
    SetPanelWithConfige(*entry.view);
}

void UIManager::KeepPurchaseWaitOnTop(const UIView& opened) {
    const Entry* wait = Find(ViewId<UIBuyWaitPanel>());
    // Raise leads back here through SetPanelWithConfige, this time with the wait panel as the
    // opened one; the comparison with the opened screen ends that recursion.
    if (wait && wait->view && wait->view != &opened && wait->view->State() == UI::UIState::Show &&
        TakesPartInStacking(opened))
        Raise(Entry(*wait));
}

UIView* UIManager::Instantiate(const Record_view& config, const Template* asset) const {
    try {
        if (!asset)
            throw std::runtime_error("there is no template " + config.AssetPath);
        SceneObject& object = asset->Instantiate(m_Root);
        UIView* view = object.Get<UIView>();
        // The class on the root must carry the same name as the record's id; otherwise the new
        // object is destroyed and the failure is logged.
        if (view && view->UIName() == config.ID)
            return view;
        object.Destroy();
        throw std::runtime_error(fmt::format("{} has no {} on its root", config.AssetPath, config.ID));
    } catch (const std::exception& failure) {
        Log::Error("加载面板资源异常 {}", failure.what());
        return nullptr;
    }
}

bool UIManager::Create(const Record_view& config, const Template* asset, ScreenParam param) {
    UIView* view = Instantiate(config, asset);
    if (!view)
        return false;
    view->m_Confige = &config;
    view->m_Param = std::move(param);
    // The depth starts from the template's own panels. It stays that way for a screen without
    // AutoDepth, and is what TakesPartInStacking then judges.
    view->m_UIDepth = view->GetMaxDepth();
    view->m_UIState = UI::UIState::Hide;
    view->SetActive(false);
    view->Object().SetName(config.ID);
    view->Object().SetLocalPosition({});

    Entry* waiting = Find(config.ID);
    // Read before the assignment below, which overwrites the whole entry. A loading entry is
    // filled in where it stands; without one, a new entry goes to the end.
    const bool hidden = waiting && waiting->arrivesHidden;
    (waiting ? *waiting : m_UIShowQueue.emplace_back()) = {&config, view};
    // It was hidden while it loaded, so it stays listed and switched off until it is opened again.
    if (hidden)
        return false;
    SetPanelWithConfige(*view);
    view->ShowPanel();
    return true;
}

void UIManager::CreatAsy(std::string_view panelId, ScreenParam param) {
    const Record_view* config = FindConfig(panelId);
    if (!config)
        return;
    m_UIShowQueue.push_back({.config = config, .loading = true});
    const auto arrive = [this, config, param](std::shared_ptr<Template> asset) { Arrive(*config, asset.get(), param); };
    ResMngr::LoadAssetAsync<Template>(config->AssetPath, {this, arrive});
}

void UIManager::Arrive(const Record_view& config, const Template* asset, ScreenParam param) {
    // False when the screen was closed with destruction during the load; the asset is then not
    // used.
    const auto isAwaited = [&] { return Find(config.ID) && Find(config.ID)->loading; };
    if (isAwaited() && Create(config, asset, std::move(param)))
        Notify<UIEvt::PanelOpen>(config.ID);
    else if (isAwaited())
        Remove(config.ID);
}

void UIManager::SetPanelWithConfige(UIView& view) {
    if (view.m_Confige->AutoDepth) {
        int base = 0;
        for (const Entry& entry : m_UIShowQueue) {
            // A loading screen keeps a place free. With a step of 20, one screen at 20 and one
            // loading after it, the base goes 0, 20, 40 and the new screen gets 60.
            if (entry.loading)
                base += PANEL_DEPTH_STEP;
            else if (entry.view && entry.view != &view && TakesPartInStacking(*entry.view))
                base = std::max(base, entry.view->UIDepth());
        }
        view.ResetPanelDepth(base + PANEL_DEPTH_STEP);
    }
    SwitchScreensBelow(view, false);
    // Comes last, because it reads the depth just given and must put the wait panel above it.
    KeepPurchaseWaitOnTop(view);
}

void UIManager::SwitchScreensBelow(const UIView& view, bool active) {
    if (!view.m_Confige->bHideOther)
        return;
    // Over a copy: a screen may open or close others as it is switched.
    for (const Entry& entry : std::vector(m_UIShowQueue)) {
        // Queue order stands for what is below, so the walk ends at the screen itself, which must
        // still be listed.
        if (entry.view == &view)
            return;
        if (entry.view && entry.view->State() == UI::UIState::Show && TakesPartInStacking(*entry.view))
            entry.view->SetActive(active);
    }
}

void UIManager::HideUI(std::string_view panelId, bool bDestroy) {
    UIManager& manager = Instance();
    Entry* entry = manager.Find(panelId);
    if (!entry)
        return;
    // Matters for a screen that is still loading: Create sees the mark on arrival and does not
    // show it.
    entry->arrivesHidden = true;
    UIView* view = entry->view;
    // Must come before Remove: without its entry in the queue the walk would not stop at this
    // screen and would reach those above it too. The view is copied out for the same reason, as
    // Remove invalidates the entry.
    if (view)
        manager.SwitchScreensBelow(*view, true);
    if (bDestroy)
        manager.Remove(panelId);
    if (view)
        bDestroy ? DestroyScreen(*view) : view->HidePanel();
    // Sent for a screen that was still loading as well, but not for one that was never listed.
    Notify<UIEvt::PanelClose>(panelId);
}

void UIManager::HideAllUI(bool bDestroy) {
    std::vector<Entry>& queue = Instance().m_UIShowQueue;
    for (Entry& entry : queue)
        entry.arrivesHidden = true;
    // The queue stays whole meanwhile, because a closing screen may look up the main screen to fly towards it.
    for (const Entry& entry : std::vector(queue)) {
        // Asked for each screen in turn, because closing one may have destroyed another in the
        // copy. No PanelClose is sent on this path.
        if (UIView* view = entry.view.GetIfAlive())
            Guard([&] { bDestroy ? DestroyScreen(*view) : view->HidePanel(); });
    }
    if (bDestroy)
        queue.clear();
}

bool UIManager::IsPanelShow(std::string_view panelId) {
    const UIView* view = GetPanelScript(panelId);
    return view && view->State() == UI::UIState::Show;
}

UIView* UIManager::GetPanelScript(std::string_view panelId) {
    const Entry* entry = Instance().Find(panelId);
    return entry ? entry->view.Get() : nullptr;
}

std::vector<UIView*> UIManager::ShownScreens() {
    std::vector<UIView*> shown;
    for (const Entry& entry : Instance().m_UIShowQueue)
        if (UIView* view = entry.view.GetIfAlive(); view && view->State() == UI::UIState::Show)
            shown.push_back(view);
    return shown;
}

const Record_view* UIManager::GetLastViewConfig() {
    const std::vector<Entry>& queue = Instance().m_UIShowQueue;
    // The last entry counts even while it is loading or hidden.
    return queue.empty() ? nullptr : queue.back().config;
}

int UIManager::GetCurrentMaxDepth() {
    int highest = 0;
    // Hidden screens and those above the stacking limit count too; loading ones have no view yet
    // and are passed over.
    for (const Entry& entry : Instance().m_UIShowQueue)
        if (entry.view)
            highest = std::max(highest, entry.view->UIDepth());
    return highest;
}

void UIManager::ShakeScreen() {
    // Without a camera, or without a ScreenShake on it, nothing happens.
    if (ScreenShake* shake = UICamera() ? UICamera()->Object().Get<ScreenShake>() : nullptr)
        shake->ShakePosition();
}

} // namespace vexa
