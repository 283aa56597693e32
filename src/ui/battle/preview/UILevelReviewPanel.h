#pragma once

#include <memory>
#include <optional>

#include "data/RewardRecords.h"
#include "ui/core/UIView.h"

namespace vexa {

class Grid;
class LevelMiniature;
class Label;
class Panel;
class Sprite;
class UIPrewWarPropItem;
class VideoButton;
class Widget;
struct LevelData;

/// The level preview, between choosing a level and playing it. It shows the level's name, a miniature of the rows
/// the board starts with, and the offers to take before the level. Start enters the level; close goes home. It is
/// opened with the level's number, after the mode has been set.
class UILevelReviewPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void ShowTitle();
    void InitBrik(int level);
    void ShowOpenAnim();
    void SetValue(float halfHeight);
    void PreWarPanelState();
    void ReturnAddBallIcon();
    void ShowGlodLineAD();
    void ShowAddBallRewardAD();
    void CloseGlodLine();

    void ClickStartButton();
    void ClickHelpButton();
    void OnInterstitialOnAdClosed();
    void UsePreWarLighnting();
    void UsePreWarCrossLaser();
    void ClickCloseButton();
    void OnExtraBallsWatched();
    void OnGoldLineWatched();
    void OnReturnAddBall();
    void EnterFromLuckyProp(const EventValues<UIEvt::EnterFromLucky>& values);
    void EnterGame();
    /// Introduces the level's new element, on the player's current level.
    static void ShowGuide(int level);

    Ref<SceneObject> m_normal_title;
    Ref<SceneObject> m_weekly_title;
    Ref<Label> m_weekly_label;
    Ref<SceneObject> m_StartButton;
    Ref<SceneObject> m_CloseButton;
    Ref<Label> m_Title;
    Ref<Label> m_Level;
    Ref<LevelMiniature> m_Miniature;
    Ref<Grid> m_Grid;
    Ref<Panel> m_Panel;
    Ref<SceneObject> m_TopLine;
    Ref<SceneObject> m_BottomLine;
    Ref<Widget> m_Bg;
    Ref<SceneObject> m_UIClearAd;
    Ref<VideoButton> m_AddBallRewardADBtn;
    Ref<VideoButton> m_GoldLineRewardADBtn;
    Ref<SceneObject> AddBallIsAD;
    Ref<SceneObject> GoldLineIsAD;
    Ref<SceneObject> mPreWar;
    Ref<SceneObject> mHelp;
    /// Lightning, missile and cross bomb.
    std::vector<Ref<UIPrewWarPropItem>> mPrewWarProps;
    Ref<SceneObject> mLevelRevPanel;
    Ref<SceneObject> mOpenEff;
    Ref<SceneObject> mFlag;
    Ref<SceneObject> mAddBallIcon;
    Ref<SceneObject> mNoLevel;

    /// Where the template puts what the code moves, so that showing again never moves it twice.
    struct Placement {
        Vec2 miniature, flag, openEffect, startButton, addBallIcon;
        Vec2 addBallIconScale;
    } mTemplate;
    /// The start button beside the extra-ball offer; both keep the same room from the card's edges.
    Vec2 mStartBesideVideo;
    /// The start button with no offer below it either: the middle of the room under the miniature.
    Vec2 mStartOnItsOwn;
    float mUnplayableAlpha = 1;
    /// Without the pre-level props the miniature grows into their room.
    struct AlonePlacement {
        float scale = 1;
        float miniatureDrop = 0, openEffectDrop = 0;
        /// The flag keeps to the miniature's top corner as it grows.
        Vec2 flagMove;
        Vec2 returnBalls;
        float returnBallsScale = 1;
    } mAlone;

    std::shared_ptr<LevelData> levelData;
    std::optional<LuckyPropData> luckyPropData;
    int m_CurrentLevel = 0;
    float areaY = 950;
    float mHeight = 0;
    /// The level has a file to play; past the last level nothing is offered for it.
    bool m_Playable = false;
    bool isUsePreWarProp = false;
    bool isWatchedAddballAd = false;
    bool isWatchGoldLineAD = false;
    bool isReturnAddBall = false;
};

} // namespace vexa
