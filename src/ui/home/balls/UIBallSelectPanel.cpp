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
    AddButtonEvent(closeBtn, [this] { Close(); });
    AddButtonEvent(addCoinBtn, [] { BallCollection::OpenStore(); });
    AddMessageListener(DataEvt::BallChange, &UIBallSelectPanel::ShowCoins);
    AddMessageListener(DataEvt::BrickBrokenEffectChange, &UIBallSelectPanel::ShowCoins);
}

void UIBallSelectPanel::ShowPanel() {
    UIView::ShowPanel();
    ShowCoins();
    mBody->Refresh();
}

void UIBallSelectPanel::ShowCoins() {
    coinNum->SetText(std::to_string(GlobalData::Coins()));
}

} // namespace vexa
