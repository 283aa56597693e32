/*
 * Compares height over width once, on creation: a 1080 by 2400 screen has 2.22 against 1.78 for a
 * 1080 by 1920 design, so it fits by width.
 */
#include "ui/core/widgets/ScreenAdaptation.h"

#include "platform/engine/Device.h"
#include "platform/widgets/UIRoot.h"

namespace vexa {

VEXA_COMPONENT(ScreenAdaptation);

void ScreenAdaptation::OnCreate() {
    const Ref<UIRoot> root = Object().Get<UIRoot>();
    const Vec2 screen = Device::Current().resolution;
    const float realSpecific = screen.y / screen.x;
    const float setSpecific = root->DesignSize().y / root->DesignSize().x;
    root->SetFit(realSpecific >= setSpecific ? UIRoot::Fit::Width : UIRoot::Fit::Height);
}

} // namespace vexa
