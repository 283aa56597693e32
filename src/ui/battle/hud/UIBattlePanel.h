#pragma once

#include <optional>

#include "data/ResultData.h"
#include "ui/core/UIView.h"

namespace vexa {

class AimSlider;
class BattleNotices;
class BattlePickUps;
class BattlePropBar;
class BattleScore;
class BattleTurnTable;
class Picture;
class Sprite;

/// The play screen of every ball game. It is opened with the level's number, starts the game, and when that ends hands
/// its result to the result screen or the continue offer.
class UIBattlePanel final : public UIView {
public:
    /// What the screen is opened with in the classic mode.
    static constexpr int kClassicLevel = -1;

    /// The battle screen that is open now, if any.
    static UIBattlePanel* Instance();

    void Describe(Fields& fields) override;
    void ShowPanel() override;

    ResultData GetHalfWayResultData() const;
    /// The share of the bricks destroyed, as it is shown.
    std::string ProgressText() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void DressForSeason();
    void StartGame(int level);

    void ShowRocker(bool shown);
    void OpenRocker();
    void CloseRocker();
    void ShowAiming();
    void ShowShooting();
    void RefreshGoldAim();
    void ClickGoldAim();
    void TipGoldAim();

    void OnBoardCleared();
    /// Books a campaign level as won, with the stars that its score has now, as soon as its last brick breaks.
    void BookWin();
    void OnWon();
    void OnLost();
    ResultData MakeResultData() const;
    bool WasPassedBefore() const;

    Ref<BattleScore> m_Scores;
    Ref<BattlePickUps> m_PickUps;
    Ref<BattlePropBar> m_PropBar;
    Ref<BattleNotices> m_Notices;
    Ref<BattleTurnTable> m_TurnTable;
    Ref<AimSlider> m_AimSlider;

    Ref<Picture> m_top_bg;
    Ref<Picture> m_bottom_bg;
    Ref<SceneObject> mChristmasBattleBg;
    Ref<SceneObject> mRocker_btn;
    Ref<SceneObject> mReturn_Props_btn;
    Ref<SceneObject> mRocker_UI;
    Ref<SceneObject> mProps_UI;
    Ref<SceneObject> m_PauseButton;
    Ref<SceneObject> m_Drop;
    Ref<Sprite> mAim;

    float m_use_time = 0;
    int m_currentLevel = 0;
    /// What the result was before the win was booked: the level reached and whether this one was passed before.
    std::optional<ResultData> mBeforeWin;
};

} // namespace vexa
