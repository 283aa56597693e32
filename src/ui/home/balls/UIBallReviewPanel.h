#pragma once

#include "ui/battle/trial/TryBallDemo.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;
class VideoButton;
struct Record_Ball;
struct Record_BrokenEffect;

/// The preview of one ball or one brick-break effect, opened from its card with the row. A small demo plays on a loop:
/// ten balls are shot one after another, bounce round a little board and wear its bricks down; the balls wear the
/// previewed ball, or the player's own ball while the bricks break with the previewed effect. It offers the card's
/// actions, and steps to the row before or after in the list's order. The demo is the ball trial's.
class UIBallReviewPanel final : public UIView {
public:
    /// Real seconds between the last ball's return and the next round.
    static constexpr double kRestartDelay = 1.0;

    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void Destory() override;

    const Record_Ball* Ball() const { return currentBallRecord; }
    const Record_BrokenEffect* Effect() const { return currentEffectRecord; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Init();
    void DressBalls(const Record_Ball& record);
    void RefreshView(const Record_Ball& record);
    void RefreshView(const Record_BrokenEffect& record);
    void ShowOffer(int offer, int price, const std::string& condition);
    template <class Row>
    void ShowNeighbours(const std::vector<const Row*>& rows, const Row& record, const char* kind);
    void ReSetToBegin();
    void OnLastBtnClick();
    void OnNextBtnClick();
    void Step(int by);
    void Redraw();
    VideoButton& TryButton() const;

    void OnUseBtnClick();
    void OnADClose();
    void OnBuyBtnClick();

    Ref<SceneObject> lastBtn;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> buyBtn;
    /// For a ball and for an effect; they differ in the video's source.
    std::vector<Ref<VideoButton>> mTryButtons;
    Ref<SceneObject> useBtn;
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> usingIcon;
    Ref<Label> NameLable;
    Ref<SceneObject> sizeRoot;
    Ref<SceneObject> qualityRoot;
    /// Where the template puts the quality stars: beside the size dots.
    Vec2 mQualityBesideSize;
    Ref<Label> descripLable;
    Ref<Label> BallNum;
    Ref<UITryBallMove> ballDemo;
    Ref<SceneObject> shootPoint;
    Ref<Sprite> shootSprite;
    Ref<SceneObject> mReadyEffect;
    std::vector<Ref<UITryBrick>> mTryBricks;
    DemoVolley<UITryBallMove> mTryBalls;

    bool ifBegin = false;
    /// Up and to the left.
    Vec2 beginDric{-0.318f, 0.476f};
    TaskId mRestart{};
    const Record_Ball* currentBallRecord = nullptr;
    const Record_BrokenEffect* currentEffectRecord = nullptr;
};

} // namespace vexa
