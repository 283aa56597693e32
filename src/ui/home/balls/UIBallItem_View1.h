#pragma once

#include "ui/home/balls/CardParts.h"

namespace vexa {

class Label;
class Sprite;
class VideoButton;

/// A card of the ball shop: the ball with its size, quality and tag, and the one action that fits it: use it, try it
/// for a level after a video, or buy it. Tapping the card opens the preview.
class UIBallItem_View1 final : public CollectionCard<Record_Ball, UIBallItem_View1> {
public:
    void Describe(Fields& fields) override;

    void SetDate(const Record_Ball* record, Changed freshViewCallBack);
    /// `showEff` lights the card up.
    void RefreshView(bool showEff);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Ref<SceneObject> sizeRoot;
    Ref<Sprite> ballIcon;
    Ref<Label> nameLabel;
    Ref<VideoButton> mVideo;
    Ref<SceneObject> ballEffect;
    float mEffectScale = 1;
};

} // namespace vexa
