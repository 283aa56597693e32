/*
 * Records the template's positions and sizes once, then shrinks the card from those records at
 * each fit, so that repeated fits do not add up.
 */
#include "ui/core/widgets/UIFitCard.h"

#include <algorithm>

#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"

namespace vexa {

VEXA_COMPONENT(UIFitCard);

void UIFitCard::Describe(Fields& fields) {
    fields.Part("fitText", mText).Attribute("fitPadding", mPadding);
}

void UIFitCard::OnCreate() {
    mCard = mText ? mText->Object().Parent() : nullptr;
    SceneObject* frame = mCard ? mCard->Find("Frame") : nullptr;
    mFrame = frame ? frame->Get<Widget>() : nullptr;
    if (!mFrame)
        return;
    // Stays false without a text, a parent for it or a "Frame" widget, and Fit then does nothing.
    mLaidOut = true;
    mCardAt = mCard->LocalPosition();
    mFrameAt = mFrame->Object().LocalPosition();
    mFrameSize = mFrame->Size();
    mTextSize = mText->Size();
    // The parts of the card that lie below the text, as laid out: they follow its end.
    const float textBottom = mText->Object().LocalPosition().y - mText->Height();
    for (SceneObject* child : mCard->Children())
        if (child != &mFrame->Object() && child != &mText->Object() && child->LocalPosition().y < textBottom)
            mBelow.push_back({child, child->LocalPosition()});
}

void UIFitCard::Fit() {
    if (!mLaidOut || !mCard)
        return;
    // The full size comes back first, so that the text is not measured in the room left by a
    // shorter one.
    mText->SetSize(mTextSize);
    // A label 400 high with text 250 high and a padding of 20 has 130 to spare: label and frame
    // lose 130, the parts below rise by 130, and the card drops by 65.
    const float spare = std::max(mTextSize.y - mText->TextSize().y - mPadding, 0.0f);
    mText->SetSize(mTextSize - Vec2{0, spare});
    mFrame->SetSize({mFrameSize.x, mFrameSize.y - spare});
    // Rising by half the lost height keeps the top edge of a centre-pivoted frame in place.
    mFrame->Object().SetLocalPosition(mFrameAt + Vec2{0, spare / 2});
    for (const Placed& part : mBelow)
        if (part.object)
            part.object->SetLocalPosition(part.at + Vec2{0, spare});
    mCard->SetLocalPosition(mCardAt - Vec2{0, spare / 2});
}

} // namespace vexa
