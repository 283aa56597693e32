/*
 * Runs a line of text past as an endless marquee on two labels that take turns leading, and sells
 * the shop row that removes the ads. Creation fills and measures the labels, enabling puts them at
 * their start, and each update hands the pair to Step in the order that the current state names.
 * The two Move states differ just in which label leads.
 */
#include "ui/shop/offers/UIClearADPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "sdk/SDKManager.h"
#include "ui/shop/store/UIShopShow.h"

namespace vexa {
namespace {

/// The shop row that removes the ads.
constexpr const char* kClearAdRow = "1";
// In spaces. The second label begins and ends with this gap while the first begins and ends with
// text, so the texts stay evenly spaced whichever label follows the other.
constexpr std::size_t kGap = 40;

} // namespace

VEXA_COMPONENT(UIClearADPanel);

void UIClearADPanel::Describe(Fields& fields) {
    fields.Part("strip", mPanel).Part("marquee", mTextPanel).Part("text1", mText1).Part("text2", mText2);
    fields.Part("background", m_ClearAdBg).Part("buy", m_Buy);
}

void UIClearADPanel::OnCreate() {
    AddButtonEvent(m_Buy, &UIClearADPanel::ClickBuy);
    const std::string text = CommonTools::FormatLan("UI_RemoveAD_Text1");
    const std::string pad(kGap, ' ');
    mText1->SetText(text + pad + text);
    mText2->SetText(pad + text + pad);
    // Measured after the texts are set, since these widths place the following label and decide
    // when the two swap.
    width1 = int(mText1->TextSize().x);
    width2 = int(mText2->TextSize().x);
}

void UIClearADPanel::OnEnable() {
    mBannerBlocker.SetRaised(true);
    SDKManager::Instance().HideBannerAd();
    InitTextPosition();
}

void UIClearADPanel::OnDisable() {
    mBannerBlocker.SetRaised(false);
    // With no state OnUpdate moves nothing; the next OnEnable starts the run over from zero.
    mState = MoveState::None;
}

void UIClearADPanel::SetPanelDepth(int depth) {
    mPanel->SetDepth(depth + 1);
    mTextPanel->SetDepth(depth + 2);
}

void UIClearADPanel::InitTextPosition() {
    mState = MoveState::Move1;
    move_x = 0;
    mText1->Object().SetLocalPosition({0, 0});
    mText2->Object().SetLocalPosition({float(width1), 0});
}

void UIClearADPanel::OnUpdate() {
    if (mState == MoveState::Move1)
        Step(mText1->Object(), mText2->Object(), width1, MoveState::Move2);
    else if (mState == MoveState::Move2)
        Step(mText2->Object(), mText1->Object(), width2, MoveState::Move1);
}

// move_x is the leader's position, and the follower sits one leader's width behind it.
void UIClearADPanel::Step(SceneObject& lead, SceneObject& follow, int leadWidth, MoveState next) {
    move_x -= Time::Delta() * speed;
    lead.SetLocalPosition({move_x, 0});
    follow.SetLocalPosition({move_x + float(leadWidth), 0});
    if (move_x + float(leadWidth) < float(left_border)) {
        mState = next;
        // The new leader takes over exactly where it was just placed, so nothing jumps. With a
        // width of 900, move_x at -1401 leaves the end at -501, past the border of -500; move_x
        // becomes -501, the follower's position in this same frame.
        move_x += float(leadWidth);
    }
}

void UIClearADPanel::ClickBuy() {
    const auto* row = TableManager::GetRecord<Record_Shop>(kClearAdRow);
    if (!row || SDKHelper::IsBuyADFree())
        return;
    // The callback holds the background and not the strip, so the ads are cleared even when the
    // background is gone by the time the purchase completes.
    UIShopShow::BuyRow(*row, [background = m_ClearAdBg] {
        SDKManager::Instance().SetClearAD();
        if (background)
            background->SetActive(false);
    });
}

} // namespace vexa
