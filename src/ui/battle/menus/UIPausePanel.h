#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// Holds the running game, and offers to go on, start again or leave, beside the switches for sound and music. It is
/// opened with the number of the level, if there is one.
class UIPausePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void ShowMode();
    void ShowSwitches();

    void ClickSound();
    void ClickMusic();
    void ClickContinue();
    void ClickHome();
    void ClickReturn();

    Ref<Label> m_Title;
    Ref<SceneObject> mShootMergeMode;
    Ref<Label> mComBestScore;
    Ref<Label> mComCurScore;
    Ref<SceneObject> mPublicObj;
    Ref<SceneObject> m_coin_obj;
    Ref<SceneObject> mStarCollectMode;
    Ref<SceneObject> m_BallButton;
    Ref<SceneObject> m_HelpButton;
    Ref<SceneObject> m_SoundButton;
    Ref<SceneObject> m_MusicButton;
    Ref<SceneObject> mTwoBtnParent;
    Ref<SceneObject> mThreeBtnParent;
    /// One of each in either row.
    std::vector<Ref<SceneObject>> m_HomeButtons;
    std::vector<Ref<SceneObject>> m_ContinueButtons;
    Ref<SceneObject> m_ReturnButton;

    int mLevel = 0;
};

} // namespace vexa
