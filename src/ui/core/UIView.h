#pragma once

#include "net/HttpRequestBase.h"
#include "ui/core/ScreenParam.h"
#include "ui/core/UI.h"

namespace vexa {

struct Record_view;

/// The base of every screen and dialog that `UIManager` opens. It sits on the root of its template. Its subscriptions,
/// requests and countdowns last until `Destory`; a screen that is only hidden keeps them.
class UIView : public UI {
public:
    /// Overrides call the base and read `m_Param`. It runs again each time an open screen is opened.
    virtual void ShowPanel();
    virtual void ShowAniPlayFinish() {}
    virtual void HidePanel();
    virtual void HideAniPlayFin() { UIView::HidePanel(); }
    /// An override calls the base: at once, or when its closing animation ends.
    virtual void Destory();
    /// Raises every panel of the screen by `depth`.
    virtual void ResetPanelDepth(int depth);
    /// Moves the screen onto the layer that is blurred, or back.
    virtual void Fuzzy(bool ifSlur);
    /// The world position of the object at `path` below the screen; zero when there is none.
    virtual Vec2 GetChildPos(std::string_view path) const;

    /// Closes and destroys this screen through the manager. The caller may carry on: it is freed after the frame.
    void Close();
    /// Switches off every tap area below it, so that the screen, though still drawn, takes no more taps.
    void TakeNoInput();

    const Record_view* Config() const { return m_Confige; }
    /// The highest depth among its panels; 0 without any.
    int GetMaxDepth() const;

    /// The callback takes the text field's object and whether it gained the focus.
    template <class Callback>
    void AddInputEvent(SceneObject* field, Callback callback) {
        AddSelect(field, {this, std::move(callback)});
    }
    /// Has the callback called once a second.
    template <class Callback>
    void RegistCountDown(Callback callback) {
        AddCountDown({this, std::move(callback)});
    }

    /// A reply that arrives after the screen was destroyed reaches no callback.
    void SendHttpRequest(std::string_view funName, const HttpRequestBase& request);
    void SendHttpRequest(std::string_view funName, HttpCallback callback);
    void ClearNetWorkListener();

    static SceneObject* PlayEffect(const std::string& path, SceneObject* root, Vec2 localPos = {}) {
        return Spawn(path, root, localPos);
    }
    /// Adds the strip that offers to remove the ads.
    SceneObject* CreateADClear();
    /// Puts that strip `correct` above the screen's highest panel.
    void SetADClearDepth(SceneObject* ad, int correct);

protected:
    /// The argument of the last `OpenUI`.
    ScreenParam m_Param;

private:
    friend class UIManager;

    static void AddSelect(SceneObject* field, Delegate<void(SceneObject&, bool)> callback);
    void AddCountDown(Action callback);
    void KeepRequest(std::string key);

    const Record_view* m_Confige = nullptr;
    std::vector<std::string> mHttpRequest;
    std::vector<Action> mCountDownCallBack;
};

} // namespace vexa
