#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Label;
class NativeAd;
class Picture;

/// The card on the result screen that shows one native ad.
class NativeUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the card from the ad, and tells the ad which parts show it.
    void SetInfo(NativeAd& ad);

    /// The size that a tall picture of that size is shown at.
    Vec2 VerticalSize(int width, int height) const;

private:
    Ref<Picture> mAdChiocesLogoTexture;
    Ref<Picture> mIcon;
    Ref<Picture> mHorizontalImage;
    Ref<Picture> mVerticalImage;
    Ref<Label> m_body;
    Ref<Label> m_Button;
    Ref<Label> m_HeadLine;
    int m_vertical_width = 410;
};

} // namespace vexa
