/*
 * Shows one prop slot and passes accepted taps to the callback given in SetData. The owner fills
 * the slot first; afterwards round and shot messages decide whether it can be tapped. Props
 * limited to one use per round are blocked by DeailUse and freed when the next round begins, while
 * the rollback follows what the game reports. Dimming and the tap area change together in
 * SetUsable.
 */
#include "ui/battle/hud/UIBattlePropItem.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/TimeManager.h"
#include "game/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TapArea.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(UIBattlePropItem);

namespace {

/// Keeps a double tap from spending two props.
constexpr double kUseDelay = 1;

} // namespace

void UIBattlePropItem::Describe(Fields& fields) {
    fields.Part("icon", m_Icon).Part("flash", m_PropClickEff).Part("free", m_UnLimitIcon);
    fields.Part("owned", m_Have).Part("count", m_PropNum).Part("priceTag", m_UnHave).Part("price", m_Cost);
    fields.OptionalPart("snow", mChristmasIcon).Attribute("dimmedAlpha", mDimmedAlpha);
}

void UIBattlePropItem::OnCreate() {
    AddButtonEvent(&m_Icon->Object(), &UIBattlePropItem::OnClick);
    AddMessageListener(UIEvt::RoundBeg, &UIBattlePropItem::OnRoundBegin);
    AddMessageListener(UIEvt::BeginShoot, &UIBattlePropItem::CheckCanRollback);
}

void UIBattlePropItem::SetData(int index, const std::string& propId, Callback callback) {
    m_PropId = propId;
    m_CallBack = std::move(callback);
    if (const auto* row = TableManager::GetRecord<Record_Prop>(propId)) {
        m_Icon->SetSpriteName(row->Icon);
        m_Icon->SetNativeSize();
        m_Cost->SetText(std::to_string(row->BuyCost));
    }
    // A locked slot stays untappable, because the round messages re-enable only the once-per-round
    // props and the rollback.
    if (propId == PropId::UnKnown)
        m_Icon->Object().GetOrAdd<TapArea>().SetEnabled(false);
    // The count is written only here, so a changed stock needs another SetData to show.
    m_PropNum->SetText(fmt::format("x{}", GlobalData::PropCount(propId)));
    ShowFreeUse(false);
    DressForSeason(index);
}

// At most one of the three tags is active; a locked slot that is not free shows none.
void UIBattlePropItem::ShowFreeUse(bool free) {
    const bool charged = !free && m_PropId != PropId::UnKnown;
    const bool owned = GlobalData::isHaveProp(m_PropId);
    m_UnLimitIcon->SetActive(free);
    m_Have->SetActive(charged && owned);
    m_UnHave->SetActive(charged && !owned);
}

void UIBattlePropItem::DressForSeason(int index) {
    const bool christmas = TimeManager::Instance().IsChristmas();
    SetActive(mChristmasIcon, christmas);
    // The snow icon is an optional part, so a layout may lack it.
    if (!mChristmasIcon || !christmas)
        return;
    mChristmasIcon->SetSpriteName(CommonTools::GetChristmasSignName(index));
    mChristmasIcon->SetNativeSize();
    mChristmasIcon->Object().SetLocalPosition(CommonTools::GetChristmasSignPos(index));
}

void UIBattlePropItem::DeailUse(const std::string& id) {
    if (id == m_PropId && IsOncePerRound())
        SetUsable(false);
}

void UIBattlePropItem::CheckCanRollback() {
    if (m_PropId == PropId::Rollback)
        SetUsable(GameManager::Instance().CanRollback());
}

void UIBattlePropItem::OnRoundBegin() {
    if (IsOncePerRound())
        SetUsable(true);
    CheckCanRollback();
}

void UIBattlePropItem::OnClick() {
    // Only accepted taps move the mark. With taps at 0, 0.6 and 1.2 seconds, the second is dropped
    // and the third counts, being 1.2 after the first. Real time keeps the delay independent of
    // the game's speed.
    if (lastUse && Time::Real() - *lastUse < kUseDelay)
        return;
    lastUse = Time::Real();
    UI_Extensions::Restart(*m_PropClickEff);
    m_CallBack(m_PropId);
}

void UIBattlePropItem::SetUsable(bool usable) {
    m_Icon->SetAlpha(usable ? 1 : mDimmedAlpha);
    m_Icon->Object().GetOrAdd<TapArea>().SetEnabled(usable);
}

bool UIBattlePropItem::IsOncePerRound() const {
    return m_PropId == PropId::Addball || m_PropId == PropId::Shield;
}

} // namespace vexa
