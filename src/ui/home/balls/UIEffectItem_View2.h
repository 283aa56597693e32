#pragma once

#include "ui/home/balls/CardParts.h"

namespace vexa {

class Label;
class Sprite;
class VideoButton;

/// A card of the brick-break effects: a brick with the effect's emblem, quality and tag, and the action that fits it.
/// It can play a preview of its own: the brick stands for a moment, then breaks with the effect. Tapping the card
/// opens the full preview.
class UIEffectItem_View2 final : public CollectionCard<Record_BrokenEffect, UIEffectItem_View2> {
public: /// How long the brick stands, and how long it is broken, in a preview.
    static constexpr double kPreviewStep = 0.8;

    void Describe(Fields& fields) override;

    void SetDate(const Record_BrokenEffect* record, Changed freshViewCallBack);
    void RefreshView(bool showEff);
    /// Starts a preview unless one runs, or stops it and shows the brick. Ignored while the card is out of view.
    void PlayEffect(bool ifPlay);
    bool IsVisible() const;
    bool IsPlaying() const { return isPlayEffecting; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine ShowEffect();

    void ShowBrick(bool show);

    Ref<VideoButton> mVideo;
    Ref<Sprite> effectBrick;
    Ref<Sprite> effectIcon;
    Ref<Label> nameLabel;
    Ref<SceneObject> brokenEffect;
    bool isPlayEffecting = false;
};

} // namespace vexa
