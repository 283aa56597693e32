/*
 * Keeps its banner blocker raised from enabling to disabling, and hides the current banner on
 * enabling.
 */
#include "ui/battle/goldline/UIGoldLineBtn.h"

#include "sdk/SDKManager.h"

namespace vexa {

VEXA_COMPONENT(UIGoldLineBtn);

void UIGoldLineBtn::OnEnable() {
    mBlocker.SetRaised(true);
    SDKManager::Instance().HideBannerAd();
}

void UIGoldLineBtn::OnDisable() {
    mBlocker.SetRaised(false);
}

} // namespace vexa
