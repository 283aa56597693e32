/*
 * Keeps a switch's state and shows the part that matches it. Turning one on first turns off the
 * others of its group, which are searched for in the tree each time rather than stored.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/TapArea.h"

namespace vexa {

VEXA_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (on == mOn)
        return;
    // Turning off never visits the group, so these calls go no deeper.
    if (on)
        for (Toggle* other : OthersInGroup())
            other->SetOn(false);
    mOn = on;
    Show();
    if (mStarted)
        Changed(on);
}

void Toggle::Describe(Fields& fields) {
    fields.OptionalPart("checked", mChecked).OptionalPart("unchecked", mUnchecked);
    fields.Attribute("group", mGroup).Attribute("on", mOn);
}

void Toggle::OnCreate() {
    Object().GetOrAdd<TapArea>();
    Show();
}

std::vector<Toggle*> Toggle::OthersInGroup() const {
    std::vector<Toggle*> others;
    // The search widens by one ancestor at a time and stops at the first that holds another toggle
    // of the same group; an ungrouped toggle finds none.
    for (SceneObject* scope = Object().Parent(); scope && others.empty() && !mGroup.empty(); scope = scope->Parent()) {
        others = scope->GetAllInTree<Toggle>(Search::All);
        std::erase_if(others, [this](const Toggle* other) { return other == this || other->mGroup != mGroup; });
    }
    return others;
}

void Toggle::Show() const {
    if (mChecked)
        mChecked->SetActive(mOn);
    if (mUnchecked)
        mUnchecked->SetActive(!mOn);
}

} // namespace vexa
