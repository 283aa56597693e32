/*
 * Frames the balls body for use during a game and keeps the coin count up to date. Opening the
 * panel writes the coins and refreshes the body; after that, change messages for balls and effects
 * write the coins again.
 */
#include "ui/home/balls/UIBallSelectPanel.h"

#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"
#include "ui/home/balls/BallCollection.h"
#include "ui/home/balls/UIBallsPanel.h"

namespace vexa {

VEXA_COMPONENT(UIBallSelectPanel);

void UIBallSelectPanel::Describe(Fields& fields) {
    fields.Part("Balls", mBody).Part("closeBtn", closeBtn).Part("addCoinBtn", addCoinBtn).Part("coinNum", coinNum);
}

void UIBallSelectPanel::OnCreate() {
    AddButtonEvent(closeBtn, &UIBallSelectPanel::OnCloseBtnClick);
    AddButtonEvent(addCoinBtn, &UIBallSelectPanel::OnAddCoinClick);
    // Only the coins need redrawing here, since the body listens for ball changes itself.
    AddMessageListener(DataEvt::BallChange, &UIBallSelectPanel::ShowCoins);
    AddMessageListener(DataEvt::BrickBrokenEffectChange, &UIBallSelectPanel::OnEffectDateChange);
}

void UIBallSelectPanel::OnCloseBtnClick() {
    Close();
}

void UIBallSelectPanel::OnAddCoinClick() {
    BallCollection::OpenStore();
}

/// The body redraws its effects itself; the price paid shows in the coins.
void UIBallSelectPanel::OnEffectDateChange() {
    ShowCoins();
}

void UIBallSelectPanel::ShowPanel() {
    UIView::ShowPanel();
    ShowCoins();
    // Sorts and redraws the open tab on each opening, as the saved choice and the shared lists may
    // have changed since the last one.
    mBody->Refresh();
}

void UIBallSelectPanel::ShowCoins() {
    coinNum->SetText(std::to_string(GlobalData::Coins()));
}

} // namespace vexa
