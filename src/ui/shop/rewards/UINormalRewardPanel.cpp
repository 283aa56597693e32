/*
 * Steps through a list of awards, one per tap on the shade, then closes and runs OnPlayFin.
 * ShowPanel copies the list and shows the first award itself, without waiting for a tap.
 */
#include "ui/shop/rewards/UINormalRewardPanel.h"

#include "config/CommonTools.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UINormalRewardPanel);

void UINormalRewardPanel::Show(std::vector<AwardItem> awards, Action onFinished) {
    UIManager::OpenUI<UINormalRewardPanel>(std::move(awards));
    if (auto* panel = UIManager::GetPanelScript<UINormalRewardPanel>()) {
        if (onFinished)
            panel->OnPlayFin = std::move(onFinished);
    } else {
        // An empty list closes the panel inside OpenUI, before it could be handed the callback, so
        // the callback is run here.
        onFinished();
    }
}

void UINormalRewardPanel::Describe(Fields& fields) {
    fields.Part("Shade", m_Bg).Part("icon", m_ItemIcon).Part("count", m_ItemNum).Part("item", mTweenScale);
}

void UINormalRewardPanel::OnCreate() {
    AddButtonEvent(m_Bg, &UINormalRewardPanel::ShowOne);
}

void UINormalRewardPanel::ShowPanel() {
    UIView::ShowPanel();
    if (const auto* awards = m_Param.As<std::vector<AwardItem>>()) {
        mAwards = *awards;
        mShowIndex = 0;
        ShowOne();
    }
}

void UINormalRewardPanel::ShowOne() {
    // With two awards, opening shows the first, one tap shows the second, and the next tap ends
    // here.
    if (mShowIndex >= mAwards.size()) {
        Close();
        OnPlayFin();
        return;
    }
    const AwardItem& award = mAwards[mShowIndex++];
    m_ItemIcon->SetSpriteName(CommonTools::PropRewardIcon(award.propId));
    m_ItemNum->SetText(std::to_string(award.propNum));
    mTweenScale->Play();
}

} // namespace vexa
