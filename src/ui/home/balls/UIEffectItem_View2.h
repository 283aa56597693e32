#pragma once

#include "ui/core/UIViewSon.h"
#include "ui/home/balls/CardParts.h"

namespace vexa {

class Label;
class Sprite;
class VideoButton;

/// A card of the brick-break effects: a brick with the effect's emblem, quality and tag, and the action that fits it.
/// It can play a preview of its own: the brick stands for a moment, then breaks with the effect. Tapping the card
/// opens the full preview.
class UIEffectItem_View2 final : public UIViewSon {
public:
    using Changed = Delegate<void(UIEffectItem_View2&, bool)>;
    /// How long the brick stands, and how long it is broken, in a preview.
    static constexpr double kPreviewStep = 0.8;

    void Describe(Fields& fields) override;

    void SetDate(const Record_BrokenEffect* record, Changed freshViewCallBack);
    void RefreshView(bool showEff);
    /// Starts a preview unless one runs, or stops it and shows the brick. Ignored while the card is out of view.
    void PlayEffect(bool ifPlay);
    bool IsVisible() const;
    bool IsPlaying() const { return isPlayEffecting; }
    const Record_BrokenEffect* Row() const { return _record; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine ShowEffect();

    void OnADClosed();
    void OnUseBtnClick();
    void OnBuyBtnClick();
    void OnBodyClick();
    void Report(bool showEff);
    void ShowBrick(bool show);

    CardParts mParts;
    Ref<VideoButton> mVideo;
    Ref<Sprite> effectBrick;
    Ref<Sprite> effectIcon;
    Ref<Label> nameLabel;
    Ref<SceneObject> brokenEffect;

    Changed refreshItemEvn;
    const Record_BrokenEffect* _record = nullptr;
    bool isPlayEffecting = false;
};

} // namespace vexa
