/*
 * Shows either coins or energy, as mHolds says, and refreshes when that balance changes. The add
 * button opens the store for coins or the energy offer.
 */
#include "ui/battle/menus/MenuPurse.h"

#include "config/CommonTools.h"
#include "platform/widgets/Label.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"

namespace vexa {

VEXA_COMPONENT(MenuPurse);

void MenuPurse::Describe(Fields& fields) {
    fields.Choice("holds", mHolds, "coins energy").Part("amount", mAmount).Part("add", mAddButton);
}

void MenuPurse::OnCreate() {
    AddButtonEvent(mAddButton, [this] { ClickAdd(); });
    // The message is chosen once, so mHolds has to be final before this runs.
    AddMessageListener(mHolds == Holds::Coins ? DataEvt::CoinChange : DataEvt::VitChange, &MenuPurse::Refresh);
    // Messages report only changes, so the first amount is fetched here.
    Refresh();
}

void MenuPurse::Refresh() {
    mAmount->SetText(mHolds == Holds::Coins ? CommonTools::CoinString() : EventLevel::EnergyText());
}

void MenuPurse::ClickAdd() const {
    if (mHolds == Holds::Energy)
        return EventLevel::OfferEnergy();
    GameFlow::OpenStore();
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::AddGoldButton);
}

} // namespace vexa
