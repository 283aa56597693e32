#pragma once

#include "data/RewardRecords.h"
#include "ui/core/UIView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// The bonus that floats over the home page for a while. Tapping it names the bonus; a video then starts the current
/// level with it.
class UILuckyPropItem final : public UIViewSon {
public:
    static constexpr float kShownSeconds = 35;

    void Describe(Fields& fields) override;
    /// Draws a kind other than the one offered last, and remembers it.
    LuckyPropData SetBuff();
    const LuckyPropData& Offer() const { return mluckyPropData; }

private:
    void OnCreate() override;
    void OnStart() override { mluckyPropData = SetBuff(); }
    void OnUpdate() override;
    void ClickProp();
    /// It glows on the home page, and not on the map.
    void OnHomePanel();
    void OnMapPanel();

    Ref<SceneObject> mLuckyProp;
    Ref<SceneObject> mEff;
    LuckyPropData mluckyPropData;
    float mtime = 0;
    bool mGone = false;
};

/// Names a lucky bonus and offers it for a video: the video starts the level with it.
class UILuckyPropADPanel final : public UIView {
public:
    /// What the player did, for the analytics event.
    enum Use { Closed = 1, Watched };

    void Describe(Fields& fields) override;
    void ShowPanel() override;
    /// What a watched video pays: the level starts with the bonus. It holds nothing of the pop-up, which may be gone.
    static void EarnBonus(const LuckyPropData& data);

private:
    void OnCreate() override;
    void OnVideoRewarded() { mEarned = true; }
    void ClickCloseButton();

    Ref<Label> mTitle;
    Ref<Label> mDisc;
    Ref<class Sprite> mProp;
    Ref<SceneObject> mBackEff;
    Ref<SceneObject> mBuffEFF;
    Ref<SceneObject> mCloseButton;
    Ref<class VideoButton> mVideo;
    LuckyPropData luckyPropData;
    /// This showing's bonus has been earned; a second reward takes nothing more.
    bool mEarned = false;
};

} // namespace vexa
