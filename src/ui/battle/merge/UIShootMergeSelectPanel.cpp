/*
 * Offers two extras before a merge game and turns what was taken into the CombineParam that
 * UICombinePanel is opened with. The cards hold their own taken state, which is read when the
 * start button is clicked.
 */
#include "ui/battle/merge/UIShootMergeSelectPanel.h"

#include "data/PropId.h"
#include "framework/sound/SoundManager.h"
#include "game/merge/CombineParam.h"
#include "ui/battle/merge/MergeStartItem.h"
#include "ui/battle/merge/UICombinePanel.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIShootMergeSelectPanel);

namespace {

constexpr int kHeadStartNumber = 512;
constexpr double kCardFlightSeconds = 1.5;

} // namespace

void UIShootMergeSelectPanel::Describe(Fields& fields) {
    fields.Part("backdrop", Publish).Part("item1", item1).Part("item2", item2).Part("start", mStartButton);
}

void UIShootMergeSelectPanel::OnCreate() {
    item1->SetOffer(PropId::Get512, ConsumeWay::Get512);
    item2->SetOffer(PropId::ReviewNext, ConsumeWay::ReviewNext);
    AddButtonEvent(mStartButton, &UIShootMergeSelectPanel::ClickStartButton);
    SoundManager::Instance().Play("V5.1yx01");
}

void UIShootMergeSelectPanel::ClickStartButton() {
    // The backdrop doubles as a latch: the first click hides it, so another click while the cards
    // fly does not open a second game.
    if (!Publish->IsActive())
        return;
    Publish->SetActive(false);
    item1->Depart();
    item2->Depart();
    // A taken card needs the panel to stay open while it flies; the merge panel opens meanwhile,
    // without waiting for it.
    if (item1->IsTaken() || item2->IsTaken())
        After(kCardFlightSeconds, &UIView::Close);
    else
        Close();
    UIManager::OpenUI<UICombinePanel>(
        CombineParam{.initNum = item1->IsTaken() ? kHeadStartNumber : 0, .canLookNext = item2->IsTaken()});
}

} // namespace vexa
