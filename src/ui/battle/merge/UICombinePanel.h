#pragma once

#include "data/ResultData.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class PropIconItem;

/// The play screen of the merge mode. It is opened with a `CombineParam`, starts the game, and carries its scores, the
/// freeze and the hammer.
class UICombinePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

    ResultData GetHalfWayResultData() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ClickGuide();
    void ClickPauseProp(const std::string& propId, bool owned);
    void TimeCountDown();
    void ShowFreezeTime();
    void Thaw();
    /// Lets the frost melt away, or removes it at once when it has no melting.
    void DestoryIceEff(SceneObject& frost);
    void ClickPauseButton();
    void OnHammerInfo();
    void OnHammerFin();
    void ClickHammerProp(const std::string& propId, bool owned);
    void ClickHammerClose();

    void OnScoreChange(const EventValues<UIEvt::CombineScore>& values);
    void OnCoinChange(const EventValues<UIEvt::CombineCoin>& values);
    void OnGameOver(const EventValues<UIEvt::GameOver>& values);
    void SetResultData(ResultData& data) const;

    Ref<Label> mBestScore;
    Ref<Label> mCurScore;
    Ref<Label> mCurCoin;
    Ref<PropIconItem> mPropOne;
    Ref<PropIconItem> mPropTwo;
    Ref<SceneObject> mPauseButton;
    Ref<SceneObject> mCoinTrans;
    Ref<SceneObject> mHammerInfo;
    Ref<SceneObject> mHammerClose;
    Ref<Label> mIceTime;
    Ref<SceneObject> mGuideObj;
    Ref<SceneObject> mIceEff;

    float m_use_time = 0;
    /// Seconds of freeze left; below zero when none runs.
    int mPauseTime = -1;
    TaskId mFreezeCountDown{}; ///< Once a second of the game's clock.
    int use_pause_count = 0;
    int use_hammer_count = 0;
};

} // namespace vexa
