#pragma once

#include "ui/core/UIViewSon.h"
#include "ui/home/balls/CardParts.h"

namespace vexa {

class Label;
class Sprite;
class VideoButton;

/// A card of the ball shop: the ball with its size, quality and tag, and the one action that fits it: use it, try it
/// for a level after a video, or buy it. Tapping the card opens the preview.
class UIBallItem_View1 final : public UIViewSon {
public:
    using Changed = Delegate<void(UIBallItem_View1&, bool)>;

    void Describe(Fields& fields) override;

    void SetDate(const Record_Ball* record, Changed freshViewCallBack);
    /// `showEff` lights the card up.
    void RefreshView(bool showEff);
    const Record_Ball* Row() const { return _record; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnADClosed();
    void OnUseBtnClick();
    void OnBuyBtnClick();
    void OnBodyClick();
    void Report(bool showEff);

    CardParts mParts;
    Ref<SceneObject> sizeRoot;
    Ref<Sprite> ballIcon;
    Ref<Label> nameLabel;
    Ref<VideoButton> mVideo;
    Ref<SceneObject> ballEffect;

    Changed refreshItemEvn;
    const Record_Ball* _record = nullptr;
};

} // namespace vexa
