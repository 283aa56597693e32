#pragma once

#include "platform/engine/Component.h"
#include "sdk/SDKHelper.h"

namespace vexa {

/// Sits on a golden-line button: while the button shows, no banner covers the screen.
class UIGoldLineBtn final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    BannerBlocker mBlocker;
};

} // namespace vexa
