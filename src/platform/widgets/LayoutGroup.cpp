/*
 * Decides when a subclass's Arrange runs and with which items. Creation and start both arrange the
 * children, unless Reposition has run before.
 */
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

namespace vexa {

void LayoutGroup::Reposition() {
    mWasAsked = true;
    // Cleared before the event is raised, so a listener's call to RepositionLater is kept for a
    // later frame.
    mRepositionDue = false;
    ArrangeItems();
    Repositioned();
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items = Object().Children();
    std::erase_if(items, [](const SceneObject* child) { return !child->IsActive(); });
    if (mOrder)
        std::ranges::stable_sort(items, [this](const SceneObject* a, const SceneObject* b) { return mOrder(*a, *b); });
    return items;
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Attribute("columns", mColumns);
}

void LayoutGroup::OnAfterFrame() {
    if (mRepositionDue)
        Reposition();
}

void LayoutGroup::ArrangeUnasked() const {
    if (!mWasAsked && IsEnabled())
        ArrangeItems();
}

void LayoutGroup::ArrangeItems() const {
    const std::vector<SceneObject*> items = Items();
    // Three items with 5 columns are arranged as 3 columns, which keeps the promise made to
    // Arrange.
    if (!items.empty())
        Arrange(items, mColumns > 0 ? std::min(size_t(mColumns), items.size()) : items.size());
}

} // namespace vexa
