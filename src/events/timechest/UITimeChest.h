#pragma once

#include "events/ActivityIcon.h"
#include "ui/core/UIView.h"

namespace vexa {

class Activity_TimeChest;
class ClipPlayer;
class LayoutGroup;
class Label;
class UITCCompletePanel;
class VideoButton;

/// The time chest on the home page: hidden, running with its countdown and the levels to go, or waiting to be claimed.
class UITimeChestIcon final : public ActivityIcon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;

    /// Lets the event decide the chest's state, which it announces.
    void RefreshTimeChest();

private:
    void OnTap();
    void OnShow();
    void OnFinish();
    void OnClose();
    void ShowTime();
    void ResetAnimation();
    void SwitchEffect(Ref<SceneObject>& effect, const char* path, bool on);

    Ref<Label> timeCountLable;
    Ref<Label> targetLevelLable;
    Ref<SceneObject> chestIcon;
    Ref<SceneObject> TimeChestObj;
    Ref<ClipPlayer> anim;
    Ref<SceneObject> showEffect;
    Ref<SceneObject> mTimeChestOpen;
    Ref<SceneObject> _chestFlashEffect;
    Ref<SceneObject> _chestOpenEffect;
    Activity_TimeChest* timeChestAct = nullptr;
    bool mCounting = false;
};

/// What a running time chest asks: the level to reach and the time left.
class UITCShowPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

private:
    void ShowTime();

    Ref<Label> timeCountLable;
    Ref<Label> levelLable;
    Ref<Label> title;
    Ref<SceneObject> okButton;
};

/// One of the nine boxes of a won time chest.
class UITCAwardBox final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// The screen decides whether the box may open. A box opened before shows its coins at once.
    void SetData(int position, int coins, bool opened, SceneObject* coinIcon, Label* coinTotal,
                 UITCCompletePanel* screen);

private:
    void OnTap();
    Routine Open();

    Ref<SceneObject> boxBg;
    Ref<SceneObject> boxIcon;
    Ref<SceneObject> coinObj;
    Ref<Label> coinLable;
    int mPosition = 0;
    int _coin = 0;
    Ref<UITCCompletePanel> mScreen;
    bool hasOpened = false;
    Ref<SceneObject> flyCoinTarget;
    Ref<Label> totolCoinLable;
};

/// The claim of a won time chest, which the event keeps: three keys open three of nine boxes, and each video gives
/// three more keys.
class UITCCompletePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

    /// Takes a key for the box at that position; false when none is left.
    bool CanOpen(int position);

private:
    void DealBoxes();
    void ShowClaim();
    void Finish();

    Ref<SceneObject> boxesHolder;
    Ref<VideoButton> adButton;
    Ref<SceneObject> okButton;
    Ref<SceneObject> thankButton;
    Ref<SceneObject> keysHolder;
    Ref<LayoutGroup> mKeyRow;
    std::vector<Ref<SceneObject>> mKeys;
    Ref<SceneObject> bestCoinIcon;
    Ref<Label> bestCoinLabel;
    Ref<SceneObject> checkIcon;
    Ref<SceneObject> totleCoinTrans;
    int _bestCoinNum = 0;
    bool mDealt = false;
    bool mThanksDue = false;
};

} // namespace vexa
