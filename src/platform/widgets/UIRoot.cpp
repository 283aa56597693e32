/*
 * Derives the screen's size in design units from the fitted axis, and from it the object's scale.
 */
#include "platform/widgets/UIRoot.h"

namespace vexa {

VEXA_COMPONENT(UIRoot);

void UIRoot::SetFit(Fit fit) {
    mFit = fit;
    Object().SetLocalScale(kCanvasSize.y / ScreenSize().y / kDesignUnitsPerWorldUnit);
}

Vec2 UIRoot::ScreenSize() const {
    const int axis = mFit == Fit::Width ? 0 : 1;
    // A design width of 1000 on a 500 by 800 canvas gives 1000 by 1600.
    return kCanvasSize * (mDesignSize[axis] / kCanvasSize[axis]);
}

void UIRoot::Describe(Fields& fields) {
    fields.Attribute("designSize", mDesignSize).Choice("fit", mFit, "width height");
}

} // namespace vexa
