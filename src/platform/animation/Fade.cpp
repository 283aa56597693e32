/*
 * Reads and sets an object's alpha; both functions look for a panel before a widget, so they agree
 * on the component when an object has both.
 */
#include "platform/animation/Fade.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace vexa {

float AlphaOf(const SceneObject& object) {
    if (const Panel* panel = object.Get<Panel>())
        return panel->Alpha();
    const Widget* widget = object.Get<Widget>();
    return widget ? widget->Alpha() : 1;
}

void SetAlphaOf(SceneObject& object, float alpha) {
    if (Panel* panel = object.Get<Panel>())
        panel->SetAlpha(alpha);
    else
        object.GetOrAdd<Widget>().SetAlpha(alpha);
}

} // namespace vexa
