#pragma once

#include <vector>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Widget;

/// A card that is as tall as its text needs: the room that the text label (part "fitText", pivoted at its top) does not
/// fill is taken off it and off the frame beside it (its sibling "Frame") at the bottom, what lies below the label
/// moves up with it, and the card moves down by half as much to stay centred. `Fit` works from the layout of the
/// template each time, so a card grows back for a longer text.
class UIFitCard final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void Fit();

private:
    void OnCreate() override;

    struct Placed {
        Ref<SceneObject> object;
        Vec2 at;
    };

    Ref<Label> mText;
    Ref<SceneObject> mCard;
    Ref<Widget> mFrame;
    bool mLaidOut = false;
    float mPadding = 20;
    Vec2 mCardAt;
    Vec2 mFrameAt;
    Vec2 mFrameSize;
    Vec2 mTextSize;
    std::vector<Placed> mBelow;
};

} // namespace vexa
