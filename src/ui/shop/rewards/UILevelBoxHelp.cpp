/*
 * Looks up the LevelChest row named by the opening parameter and shows the levels still to go and
 * the first item of its award.
 */
#include "ui/shop/rewards/UILevelBoxHelp.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UILevelBoxHelp);

void UILevelBoxHelp::Describe(Fields& fields) {
    fields.Part("ok", mSure).Part("icon", mAwardIcon).Part("ball", mBallIcon);
    fields.Part("count", mNum).Part("info", mDescribe);
}

void UILevelBoxHelp::OnCreate() {
    AddButtonEvent(mSure, [this] { Close(); });
}

void UILevelBoxHelp::ShowPanel() {
    UIView::ShowPanel();
    const auto* chest = TableManager::GetRecord<Record_LevelChest>(m_Param.Or(std::string()));
    if (!chest)
        return;
    // With a NeedLevel of 20 and a current level of 17 the text gets 3. It is set before the award
    // is looked up, so it shows even when no prop row is found.
    mDescribe->SetText(CommonTools::FormatLan("UI_V6b_text3", chest->NeedLevel - GlobalData::CurrentLevel()));

    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(chest->Award);
    const auto* prop = awards.empty() ? nullptr : TableManager::GetRecord<Record_Prop>(awards.front().propId);
    if (!prop)
        return;
    // Exactly one of the two icons is on, and the sprite goes to that one.
    const bool isBall = PropType(prop->Type) == PropType::Ball;
    mBallIcon->SetActive(isBall);
    mAwardIcon->SetActive(!isBall);
    (isBall ? mBallIcon : mAwardIcon)->SetSpriteName(prop->Icon);
    mNum->SetText(fmt::format("x{}", awards.front().propNum));
}

} // namespace vexa
