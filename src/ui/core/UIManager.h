#pragma once

#include <optional>

#include "framework/SubModule.h"
#include "framework/Subject.h"
#include "framework/events/UIEvt.h"
#include "platform/engine/Component.h"
#include "ui/core/ScreenParam.h"

namespace vexa {

class Camera;
class Template;
class UIView;
struct Message;
struct Record_view;

/// Opens, stacks and closes the screens, and carries their event bus. A screen is known by its view id: its class's
/// name, which is also its row in the table `view` and the name of its object. A class has at most one loaded screen.
class UIManager final : public SubModule<UIManager> {
public:
    static constexpr int PANEL_DEPTH_STEP = 10;
    /// Screens above this depth take no part in stacking or hiding.
    static constexpr int PANEL_DEPTH_MAX = 9999;

    bool Init() override;
    bool IsInited() const override { return m_Root != nullptr; }
    void Update() override;

    template <class T>
    static std::string_view ViewId() {
        return ComponentRegistry::NameOf(typeid(T));
    }

    /// Opens the screen, or brings it to the top and shows it again. A new one is announced with `UIEvt::PanelOpen`.
    template <class T>
    static void OpenUI(ScreenParam param = {}, bool bAsyn = false) {
        OpenAndAnnounce(ViewId<T>(), std::move(param), bAsyn);
    }
    /// The same for code that only knows the screen's name.
    static void OpenAndAnnounce(std::string_view panelId, ScreenParam param = {}, bool bAsyn = false);
    /// Opens without an announcement.
    static void OpenUI(std::string_view panelId, ScreenParam param = {});

    /// Closes a loaded screen and sends `UIEvt::PanelClose`. Both events carry the view id, as text.
    template <class T>
    static void HideUI(bool bDestroy = true) {
        HideUI(ViewId<T>(), bDestroy);
    }
    static void HideUI(std::string_view panelId, bool bDestroy = true);
    /// Closes every screen, without events.
    static void HideAllUI(bool bDestroy = true);

    template <class T>
    static bool IsPanelShow() {
        return IsPanelShow(ViewId<T>());
    }
    static bool IsPanelShow(std::string_view panelId);
    /// The loaded screen, whatever its state.
    template <class T>
    static T* GetPanelScript() {
        return static_cast<T*>(GetPanelScript(ViewId<T>()));
    }
    static UIView* GetPanelScript(std::string_view panelId);
    /// The screens in the state Show, bottom first.
    static std::vector<UIView*> ShownScreens();

    /// The row of the top screen.
    static const Record_view* GetLastViewConfig();
    static int GetCurrentMaxDepth();
    static void ShakeScreen();

    static SceneObject* UIRoot() { return Instance().m_Root; }
    static Camera* UICamera() { return Instance().m_UICamera; }

    /// Sends an event to the screens.
    template <class... Values>
    static void Notify(UIEvt event, const Values&... values) {
        Instance().subject.Notify(event, values...);
    }
    template <UIEvt kEvent, class... Values>
    requires(sizeof...(Values) > 0 &&
             Payload<kEvent>::template Accepts<Values...>()) static void Notify(const Values&... values) {
        Instance().subject.Notify<kEvent>(values...);
    }

    Subject<UIEvt> subject;

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    /// A loaded screen, or the place of one whose template is still loading.
    struct Entry {
        const Record_view* config = nullptr;
        Ref<UIView> view;
        bool loading = false;
        /// It was closed without destruction while loading, and arrives hidden.
        bool arrivesHidden = false;
    };

    void messageTest(const Message& message);
    Entry* Find(std::string_view panelId);
    /// These two answer whether a new screen is now shown.
    bool Open(std::string_view panelId, ScreenParam param);
    bool Create(const Record_view& config, const Template* asset, ScreenParam param);
    void Reopen(std::string_view panelId, ScreenParam param);
    /// Puts a loaded screen back on top of the others, without showing it again.
    void Raise(const Entry& entry);
    /// A purchase's wait screen stays above whatever opens while the store is asked, such as a reward that arrives
    /// late, or the player could go on playing under it.
    void KeepPurchaseWaitOnTop(const UIView& opened);
    void CreatAsy(std::string_view panelId, ScreenParam param);
    void Arrive(const Record_view& config, const Template* asset, ScreenParam param);
    UIView* Instantiate(const Record_view& config, const Template* asset) const;
    void Remove(std::string_view panelId);
    void SetPanelWithConfige(UIView& view);
    void SwitchScreensBelow(const UIView& view, bool active);

    /// In the order in which they were last opened; the last is the top screen.
    std::vector<Entry> m_UIShowQueue;
    Ref<SceneObject> m_Root;
    Ref<Camera> m_UICamera;
};

} // namespace vexa
