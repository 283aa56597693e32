#pragma once

#include "events/onelife/Activity_ClearOneLife.h"
#include "events/screens/EventScreens.h"

namespace vexa {

class Label;
class Picture;
class ProgressBar;
class Sprite;
class Widget;

/// The picture of a phase, one piece of which lights up for each stage won.
class ClearOneLifeEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lights the first `count` pieces.
    void ShowInfo(int count);
    /// Puts out the lit pieces.
    void Close();

private:
    std::vector<Ref<SceneObject>> mEffect;
    int m_open_index = 0;
};

/// The markers of a phase's stages: those won, the one to play, and those to come. Their numbers are in `lit` up to
/// the one to play and in `ahead` after it; the screen's template gives both.
struct OneLifeMarkers {
    std::vector<Ref<Sprite>> icons;
    std::vector<Ref<Label>> texts;

    void SetAt(int current, Color lit, Color ahead) const;
};

/// The clear-one-life screen: the phase's picture and stages, its chest, and the energy. It plays the last result out:
/// the bar runs on after a win and back to the start after a loss.
class UIClearOneLife final : public EventScreen {
public:
    static constexpr const char* kIconPath = "DragPart/Main/UIHomePanel/TopLeft/TableLeft/clearOneLife";
    static constexpr int kMaxWidth = 246;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class ClearOneLifeLevelResult { None, Faild, Successed };

    void Refresh();
    void ShowStages();
    void StartResult();
    void LoadPicture();
    void OnPicture(std::shared_ptr<Template> picture);
    void ShowChest();
    void TakeChest();
    void OnChest();
    void OnStartLevel();
    void OnRewardShown();
    void TrySlide();
    void ShowVit();
    void OpenHelpWhenOnTop();

    ClearOneLifeLevelResult level_result = ClearOneLifeLevelResult::None;
    Ref<SceneObject> mCenter;
    Ref<Picture> mChestTexture;
    /// Where the chest of each phase sits, closed and open.
    std::vector<Ref<SceneObject>> mClosedChestPlaces;
    std::vector<Ref<SceneObject>> mOpenChestPlaces;
    /// Where a phase's picture waits before it slides in, and where the finished one slides to.
    Vec2 mSlideIn;
    Vec2 mSlideOut;
    float mFinishedChestAlpha = 1;
    Ref<SceneObject> mChestEffect;
    Ref<Label> mChestValue;
    Ref<Widget> mChestPlan;
    Ref<SceneObject> mUpLevelEffect;
    Ref<SceneObject> mUpPhaseEffect;
    Ref<ClearOneLifeEffect> m_effect;
    Ref<SceneObject> mEffectObj1;
    Ref<SceneObject> mEffectObj2;
    bool load_finished = false;
    bool play_condition = false;
    bool mHelpDue = false;

    std::vector<Ref<SceneObject>> mPhaseObj;
    std::vector<Ref<ProgressBar>> mPhaseSlide;
    std::array<OneLifeMarkers, 3> mMarkers;
    const OneLifeMarkers* mShown = nullptr;
    Color mMarkerLit;
    Color mMarkerAhead;
    int m_level_lenght = 0;
    int mPhase = 0;

    float slide_value = 1;
    float slide_base_value = 1;
    float target_value = 1;
    int initial_num = 0;

    Ref<SceneObject> mAddVit;
    Ref<Label> mVitText;
    Ref<SceneObject> mHelpBtn;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mStartBtn;
    Ref<SceneObject> mGetBtn;
    Ref<SceneObject> mChestBtn;
    Ref<SceneObject> mFinished;
};

/// What the chest of a phase holds. Opened with the phase.
class UIClearOneLifeAward final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

private:
    Ref<Picture> mChestTexture;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mReward;
};

/// Where the warning of leaving a stage was opened from.
enum class CloseSource { None, SubductionUI, PauseUI };

/// Warns that leaving the stage sends the phase back to its start. Opened with a `CloseSource`.
class UIClearOneLifeHalfWay final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

private:
    void Leave();

    CloseSource type = CloseSource::PauseUI;
    Ref<SceneObject> mSureBtn;
    Ref<SceneObject> mCancelBtn;
};

/// The rules of clear-one-life, with a little show of what a loss does.
class UIClearOneLifeHelp final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    enum class PlaySlideState { None, Reduce, Stop };

    void OnButton();

    PlaySlideState play_state = PlaySlideState::None;
    Ref<ClearOneLifeEffect> m_effect;
    OneLifeMarkers mMarkers;
    Color mMarkerLit;
    Color mMarkerAhead;
    Ref<SceneObject> mEffectCenter;
    Ref<SceneObject> mNoFinshed;
    Ref<SceneObject> mBtn;
    Ref<Label> mBtnText;
    Ref<Label> mDescribe;
    Ref<ProgressBar> mSlide;
    bool is_click = false;
    int length = 7;
    float initial_value = 1;
    float slide_value = 1;
    float base_value = 1;
    int frame = 0;
};

class UIClearOneLifeBuy final : public EnergyBuyPanel {
protected:
    EnergyActivity* Event() const override;
    ConsumeWay Way() const override { return ConsumeWay::ClearOneLifeVit; }
};

class UIClearOneLifeIcon final : public EventHomeIcon {
protected:
    const char* EventId() const override { return Activity_ClearOneLife::kId; }
    ActivityEvt ChangeNotice() const override { return ActivityEvt::ClearOneLifeDataChange; }
    void OnTap() override;
    bool WantsRedDot() const override;
};

} // namespace vexa
