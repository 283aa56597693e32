/*
 * Fills the card of a native ad with the ad's pictures and texts, then hands the ad the objects
 * that show them. Describe ties the parts to their field names, and SetInfo relies on every one of
 * them being bound. The main image goes to one of two pictures, chosen by its shape.
 */
#include "sdk/NativeUI.h"

#include "platform/services/AdNetwork.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"

namespace vexa {

VEXA_COMPONENT(NativeUI);

void NativeUI::Describe(Fields& fields) {
    fields.Part("logo", mAdChiocesLogoTexture).Part("icon", mIcon);
    fields.Part("horizontal", mHorizontalImage).Part("vertical", mVerticalImage);
    fields.Part("body", m_body).Part("button", m_Button).Part("headline", m_HeadLine);
    fields.Attribute("verticalWidth", m_vertical_width);
}

// Keeps the picture's proportions at a fixed width and cuts the fraction off the height. With the
// default width of 410, a 300 by 400 picture gives 546.67 and so 410 by 546. The width must not be
// zero, which SetInfo checks before it calls.
Vec2 NativeUI::VerticalSize(int width, int height) const {
    // In single precision, as the width is given.
    const float scaled = static_cast<float>(height) / static_cast<float>(width) * static_cast<float>(m_vertical_width);
    return {static_cast<float>(m_vertical_width), static_cast<float>(static_cast<int>(scaled))};
}

void NativeUI::SetInfo(NativeAd& ad) {
    const NativeAd::Image logo = ad.AdChoicesLogo();
    // Without a logo or an icon the picture keeps the texture it had, whereas the texts are set
    // even when empty.
    if (!logo.texture.empty()) {
        mAdChiocesLogoTexture->SetTexture(logo.texture);
        mAdChiocesLogoTexture->SetSize({static_cast<float>(logo.width), static_cast<float>(logo.height)});
    }
    if (const std::string icon = ad.Icon(); !icon.empty())
        mIcon->SetTexture(icon);
    m_body->SetText(ad.Body());
    m_Button->SetText(ad.CallToAction());
    m_HeadLine->SetText(ad.Headline());

    const std::vector<NativeAd::Image> images = ad.Images();
    if (!images.empty() && !images.front().texture.empty() && images.front().width > 0) {
        const NativeAd::Image& image = images.front();
        Picture* shown = mHorizontalImage.Get();
        // A square image counts as tall: 500 by 500 is shown at 410 by 410. The wide picture gets
        // only a texture and keeps its own size.
        if (image.height < image.width) {
            mHorizontalImage->SetTexture(image.texture);
        } else {
            shown = mVerticalImage.Get();
            mVerticalImage->SetTexture(image.texture);
            mVerticalImage->SetSize(VerticalSize(image.width, image.height));
        }
        shown->Object().SetActive(true);
        ad.RegisterView(NativeAd::Part::Image, shown->Object());
    }
    ad.RegisterView(NativeAd::Part::AdChoices, mAdChiocesLogoTexture->Object());
    ad.RegisterView(NativeAd::Part::Body, m_body->Object());
    ad.RegisterView(NativeAd::Part::CallToAction, m_Button->Object());
    ad.RegisterView(NativeAd::Part::Headline, m_HeadLine->Object());
    ad.RegisterView(NativeAd::Part::Icon, mIcon->Object());
}

} // namespace vexa
