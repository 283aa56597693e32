#include "platform/widgets/Panel.h"

#include "platform/widgets/Widget.h"

namespace vexa {

VEXA_COMPONENT(Panel);

void Panel::Describe(Fields& fields) {
    fields.Attribute("depth", mDepth).Attribute("alpha", mAlpha);
    fields.Attribute("clip", mClips).Attribute("size", mClipSize).Attribute("clipOffset", mClipOffset);
}

bool Panel::IsVisible(const Widget& widget) const {
    // Not `IsEmpty`: a widget without a size is a point, and a point can be inside.
    const Vec2 overlap = WorldClipRect().Intersection(widget.WorldRect()).Size();
    return !mClips || (overlap.x >= 0 && overlap.y >= 0);
}

} // namespace vexa
