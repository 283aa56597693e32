#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

/// A quiet line over a tutorial bar that still has locked slots: more props come with progress. It shows from the
/// level after a tutorial's first until the first shot, and otherwise removes itself.
class UILockedPropGuide final : public UIViewSon {
private:
    void OnCreate() override;
    void OnStart() override;
    void Leave();
};

} // namespace vexa
