/*
 * Sells the staged gift packs, on a small or a large screen that share one base, and keeps their
 * icon on the home page. The current stage is text in the user data; the icon reads it, picks the
 * screen and hands the stage over, and the screen uses it as the key of the pack's row. The
 * ShowGift notice carries the sale's end and refreshes the time on both. After a purchase,
 * OnDelivered sends the record and the notices first, and then the screen, if it is still there,
 * shows its bought state.
 */
#include "ui/shop/offers/UIGiftPackPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "events/ActivityManager.h"
#include "events/offers/Activity_GiftPack.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"
#include "ui/shop/store/UIShopShow.h"

namespace vexa {
namespace {

// Stages 1 and 2 use the small screen, 3 and 4 the large one.
constexpr int kLastSmallStage = 2;
constexpr int kLastStage = 4;

std::string PriceOf(const Record_Gift& pack) {
    std::string price = SDKManager::Instance().GetPriceFromProductID(pack);
    // Until the store has given a price, the cost from the table stands in as a bare number,
    // without a currency.
    return price.empty() ? fmt::format("{}", pack.Cost) : price;
}

std::string CurrentStage() {
    // A missing value becomes empty text, which the icon's methods take as no stage yet.
    return GlobalData::GetUserData(UserMainKey::Activity, UserDataKey::GiftPackState).value_or("");
}

} // namespace

void UIGiftPackBase::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("slash", m_price_slash).Part("oldPrice", m_oldLable).Part("price", m_Cost).Part("flag", m_Flag);
    fields.Part("subtitle", m_LittleTitle).Part("slot", m_AwardDemo).Part("close", m_CloseButton);
    fields.Part("bought", m_BuySuccess).Part("timer", m_Time).Part("time", mTimeLabel).Part("slots", m_Table);
    fields.Part("ball", m_BallIcon).Part("ballName", mBallName).Part("pack", mPackIcon);
}

void UIGiftPackBase::OnCreate() {
    // The tap area is the price label's parent, the same object that BuySuccessed hides, so the
    // button goes together with its price.
    AddButtonEvent(m_Cost->Object().Parent(), &UIGiftPackBase::ClickBuy);
    AddButtonEvent(m_CloseButton, [this] { Close(); });
    // Store prices may arrive after the screen has opened, so the stage is drawn again. Before a
    // stage is set there is nothing to redraw.
    AddMessageListener(SDKEvent::GetProductInfos, [this] {
        if (!mStage.empty())
            ShowStage(mStage);
    });
    std::vector<SceneObject*> slots{m_AwardDemo.Get()};
    // The pattern slot counts as the first, so mSlots of 4 makes three copies.
    while (int(slots.size()) < mSlots)
        slots.push_back(Copy(&m_Table->Object(), m_AwardDemo.Get()));
    for (SceneObject* slot : slots) {
        // Both lists grow together, so one index gives the icon and the number of the same slot.
        m_Awards.emplace_back(slot->GetInTree<Sprite>(Search::All));
        m_AwardNum.emplace_back(slot->GetInTree<Label>(Search::All));
    }
    m_BuySuccess->SetActive(false);
    m_BallIcon->SetActive(false);
    AddMessageListener(DataEvt::ShowGift, &UIGiftPackBase::OnShowGift);
}

void UIGiftPackBase::OnStart() {
    LoadAssetAsy<Template>("UIEffect/Eff_XHLB_xiaoxiu",
                           [this](std::shared_ptr<Template> effect) { Copy(&m_BallIcon->Object(), effect.get()); });
}

void UIGiftPackBase::ShowPanel() {
    UIDockedView::ShowPanel();
    // Only the first call reads the stage; later ones run the base's part and keep what is shown.
    if (std::exchange(isOpen, true))
        return;
    // The stage comes as text, or as a number from a tool.
    if (const auto* stage = m_Param.As<std::string>())
        ShowStage(*stage);
    else if (const auto* number = m_Param.As<int>())
        ShowStage(std::to_string(*number));
}

void UIGiftPackBase::ShowStage(const std::string& stage) {
    // Kept before the row is looked up, because ClickBuy and the redraw on new prices both start
    // from it.
    mStage = stage;
    mPackIcon->SetSpriteName("icon_gift" + stage + "_1");
    const auto* pack = TableManager::GetRecord<Record_Gift>(stage);
    if (!pack)
        return;
    const std::string price = PriceOf(*pack);
    m_Cost->SetText(price);
    const auto* product = TableManager::GetRecord<Record_Product>(pack->ProductConfigID);
    // Without a product row the multiple falls back to 1.
    m_oldLable->SetText(SDKHelper::GetShowPrice(price, product ? product->Show_Multiple : 1));
    m_price_slash->SetActive(true);
    if (!pack->LanText.empty())
        m_LittleTitle->SetLanguageText(pack->LanText);
    m_Flag->SetText("+" + pack->Discount);

    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(pack->Award);
    if (awards.empty())
        return;
    // Goes over the slots and not the awards: with four slots and two awards, the last two are
    // hidden, while awards beyond the slots are left out.
    for (std::size_t i = 0; i < m_Awards.size(); ++i) {
        SceneObject& slot = *m_Awards[i]->Object().Parent();
        slot.SetActive(i < awards.size());
        if (i >= awards.size())
            continue;
        const auto* prop = TableManager::GetRecord<Record_Prop>(awards[i].propId);
        if (!prop)
            continue;
        if (prop->Type == int(PropType::Ball)) {
            // A ball is shown large, beside the slots.
            slot.SetActive(false);
            m_BallIcon->SetActive(true);
            m_BallIcon->SetSpriteName(prop->Icon);
            // Named, as the ball trial names its ball, so that the player knows what comes with the pack.
            const auto* ball = TableManager::GetRecord<Record_Ball>(awards[i].propId);
            mBallName->SetText(ball ? CommonTools::FormatLan(ball->BallName) : std::string());
            mBallName->Object().SetActive(ball != nullptr);
            continue;
        }
        m_Awards[i]->SetSpriteName(prop->Icon);
        m_AwardNum[i]->SetText(std::to_string(awards[i].propNum));
        // Set in both cases because a redraw reuses the slots, and one that held coins would
        // otherwise stay small.
        m_Awards[i]->Object().SetLocalScale(prop->Type == int(PropType::Coin) ? 0.8f : 1.0f);
    }
    // After the loop, once it is settled which slots are visible.
    m_Table->Reposition();
}

void UIGiftPackBase::OnShowGift(const EventValues<DataEvt::ShowGift>& values) {
    // The notice gives the end of the sale on the server clock, so the time left is the difference
    // from now.
    mTimeLabel->SetText(CommonTools::FormaRemaintTime(values.Get<0>() - CommonTools::ServerNow()));
}

void UIGiftPackBase::ClickBuy() {
    const auto* pack = TableManager::GetRecord<Record_Gift>(mStage);
    // Once per showing: a second tap, or one after the purchase, buys nothing.
    if (!pack || mBought || !UIShopShow::TakePurchaseTurn())
        return;
    // The callback outlives the tap: it copies the product id, and its reference to the screen is
    // tested before use.
    const Action paid = [screen = Ref<UIGiftPackBase>(this), product = pack->ProductConfigID] {
        // The record and the event move on even when the screen has closed before the store answered.
        OnDelivered(product);
        SoundManager::Instance().Play("p2yx01");
        if (screen)
            screen->BuySuccessed();
    };
    SDKManager::Instance().BuyProduct(PayData(*pack, CommonTools::AnalysisAward(pack->Award), paid));
}

void UIGiftPackBase::OnDelivered(const std::string& productConfigId) {
    // Looks the pack up by product and not by the current stage, so it needs no open screen. A
    // product that is not a gift pack does nothing.
    const auto& packs = TableManager::Rows<Record_Gift>();
    const auto pack = std::ranges::find(packs, productConfigId, &Record_Gift::ProductConfigID);
    if (pack == packs.end())
        return;
    GlobalData::SendGiftAction(productConfigId, (*pack)->ID);
    // Sent after the action above, so that listeners run once the purchase has been recorded.
    GlobalData::Instance().subject.Notify(DataEvt::GiftState);
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
}

void UIGiftPackBase::BuySuccessed() {
    // Makes ClickBuy refuse from now on, besides hiding the button.
    mBought = true;
    m_Cost->Object().Parent()->SetActive(false);
    m_Time->SetActive(false);
    m_BuySuccess->SetActive(true);
}

VEXA_COMPONENT(UIGiftPackSmallPanel);
VEXA_COMPONENT(UIGiftPackPanel);

// The home icon.

VEXA_COMPONENT(UIGiftPackIcon);

std::string_view UIGiftPackIcon::ScreenOf(int stage) {
    // There is no lower bound, so the 0 that Click passes for unreadable text also gives the small
    // screen.
    return stage <= kLastSmallStage ? UIManager::ViewId<UIGiftPackSmallPanel>() : UIManager::ViewId<UIGiftPackPanel>();
}

void UIGiftPackIcon::Describe(Fields& fields) {
    fields.Part("GiftButton", mButton).Part("discIcon", mIcon).Part("caption", m_Time);
}

void UIGiftPackIcon::OnCreate() {
    AddButtonEvent(mButton, &UIGiftPackIcon::Click);
    AddMessageListener(DataEvt::ShowGift, &UIGiftPackIcon::OnShowGift);
}

void UIGiftPackIcon::Init() {
    ActivityId = "giftpack";
    if (!ActivityManager::IsOpen(ActivityId))
        return SetActive(false);
    // The time left shows from the first frame, rather than an empty caption until the next second's notice.
    if (const auto* pack = ActivityManager::GetActivity<Activity_GiftPack>(); pack && pack->SaleEnd() > 0)
        m_Time->SetText(CommonTools::FormaRemaintTime(pack->SaleEnd() - CommonTools::ServerNow()));
    const std::string stage = CurrentStage();
    // An open event with no stage yet still shows the icon, but with its default picture and no
    // screen queued.
    if (stage.empty())
        return SetActive(true);
    // Unreadable text becomes 0 and, like a stage of 5, hides the icon.
    const int number = text::ParseInt(stage).value_or(0);
    if (number < 1 || number > kLastStage)
        return SetActive(false);
    SetActive(true);
    if (const auto* pack = TableManager::GetRecord<Record_Gift>(stage); pack && !pack->Icon.empty())
        mIcon->SetSpriteName(pack->Icon);
    // The flag is kept on the device, so a later Init, even in another run, does not queue the
    // screen again while it is 1.
    if (Prefs::GetInt(PlayerKey::GiftPackPop) == 0) {
        UIHomePanel::RegisterPop(ScreenOf(number), PopWeight::GiftPack, PopType::Once, stage);
        Prefs::SetInt(PlayerKey::GiftPackPop, 1);
    }
}

void UIGiftPackIcon::UpdateState() {
    // Looks only at whether the event is open, not at the stage as Init does.
    SetActive(ActivityManager::IsOpen("giftpack"));
}

void UIGiftPackIcon::OnShowGift(const EventValues<DataEvt::ShowGift>& values) {
    // The stage is read anew with each notice, so the picture follows when the stage moves on.
    if (const auto* pack = TableManager::GetRecord<Record_Gift>(CurrentStage()); pack && !pack->Icon.empty())
        mIcon->SetSpriteName(pack->Icon);
    m_Time->SetText(CommonTools::FormaRemaintTime(values.Get<0>() - CommonTools::ServerNow()));
}

void UIGiftPackIcon::Click() {
    const std::string stage = CurrentStage();
    if (stage.empty())
        return;
    // Passed as text, the form that ShowPanel tries first.
    UIManager::OpenUI(ScreenOf(text::ParseInt(stage).value_or(0)), stage);
}

} // namespace vexa
