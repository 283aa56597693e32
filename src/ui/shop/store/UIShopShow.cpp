/*
 * Draws the kinds of shop row and sells them. A buy button leads through Buy to BuyRow, which
 * takes a turn, asks the store and, once paid, counts the purchase and runs the action that the
 * row's Delivered made. The video row goes another way: its button pays through PayVideo, without
 * the store. News of prices or ownership redraws a row by calling SetData with the row it already
 * holds, so SetData must bear being repeated. Actions that outlive a row carry copies of ids and
 * counts.
 */
#include "ui/shop/store/UIShopShow.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/WaitPanels.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/rewards/UIBoxRewardPanel.h"
#include "ui/shop/rewards/UICoinRewardPanel.h"

namespace vexa {
namespace {

constexpr const char* kButtonEffect = "UIEffect/Button";
constexpr float kCoinCellScale = 0.62f;
constexpr float kPropCellScale = 0.8f;

/// The count of the first item of an award: the coins of a coin row.
int FirstCount(std::string_view award) {
    const std::vector<AwardItem> items = CommonTools::AnalysisAward(award);
    return items.empty() ? 0 : items.front().propNum;
}

/// A tap is handled a moment after it lands, so a quick second tap can arrive after a purchase that the store answered
/// at once. Requests closer together than this are one.
constexpr double kDoubleTapSeconds = 0.4;

// Kept in an engine service and not in a row, so a request from one row also holds back those from
// the others, on the page and in the pop-up alike. Empty until the first request.
struct PurchaseRequests {
    std::optional<double> lastAsked;
};

Action OpenCoinReward(int coins) {
    return [coins] { UIManager::OpenUI<UICoinRewardPanel>(coins); };
}

} // namespace

bool UIShopShow::CheckCanBuy() const {
    return m_Data && m_Data->IsForSale();
}

void UIShopShow::Buy() {
    // Delivered is built before the turn is asked for, so it captures the row's values as they are
    // at the tap. When the turn is refused it is simply dropped.
    if (m_Data)
        BuyRow(*m_Data, Delivered());
}

bool UIShopShow::TakePurchaseTurn() {
    std::optional<double>& lastAsked = Engine::Service<PurchaseRequests>().lastAsked;
    // After a request at 10.0, one at 10.3 is refused and one at 10.5 passes if no wait panel is
    // open. A refusal leaves the time as it was, so repeated taps do not lengthen the wait.
    if (UIManager::GetPanelScript<UIBuyWaitPanel>() || (lastAsked && Time::Real() - *lastAsked < kDoubleTapSeconds))
        return false;
    lastAsked = Time::Real();
    return true;
}

void UIShopShow::BuyRow(const Record_Shop& row, Action delivered) {
    if (!TakePurchaseTurn())
        return;
    // Owned by nobody: it must run even when the screen is gone by the time the store answers.
    const Action paid = [id = row.ID, delivered] {
        GlobalData::AddBuyData(id, 1);
        delivered();
    };
    SDKManager::Instance().BuyProduct(PayData(row, CommonTools::AnalysisAward(row.Award), paid));
}

std::string UIShopShow::PriceText() const {
    std::string price = SDKManager::Instance().GetPriceFromProductID(*m_Data);
    return price.empty() ? fmt::format("{}", m_Data->Cost) : price; // shortest form: "0.99", "5"
}

// The row's own flag has the last word: even with `show` true the tag is hidden when the row has
// no flag text. The tag is optional in some templates, and without its label nothing happens.
void UIShopShow::ShowTag(const Ref<Label>& flag, bool show) const {
    if (flag && flag->Object().Parent())
        flag->Object().Parent()->SetActive(show && m_Data && !m_Data->Flag.empty());
}

void UIShopShow::DrawTag(const Ref<Label>& flag) const {
    if (!flag)
        return;
    ShowTag(flag, true);
    if (!m_Data->Flag.empty())
        flag->SetText(CommonTools::FormatLan(m_Data->Flag));
}

void UIShopShow::DrawBonus(SceneObject* bonus, Label* text) const {
    const auto* product = TableManager::GetRecord<Record_Product>(m_Data->ProductConfigID);
    if (!product || product->Gain_bonus_Des.empty() || !bonus)
        return;
    bonus->SetActive(true);
    if (text)
        text->SetText(product->Gain_bonus_Des);
}

// Rows bought for good.

void UIShopOwnedShow::Describe(Fields& fields) {
    fields.Part("price", m_Cost).Part("icon", mIcon).Part("buy", m_Buy).Part("bought", mHasBuy).Part("info", m_Promit);
}

void UIShopOwnedShow::OnCreate() {
    AddEffect(IconEffect(), mIcon);
    AddEffect(kButtonEffect, m_Buy);
    // Ownership is asked again at the tap, because the button is hidden only by a redraw and
    // ownership may have changed since the last one.
    AddButtonEvent(m_Buy, [this] {
        if (!IsOwned())
            Buy();
    });
    AddButtonEvent(m_Promit, &UIShopOwnedShow::ClickPromit);
    AddMessageListener(DataEvt::BuyChange, &UIShopOwnedShow::RefreshData);
    SDKManager::Instance().RegisterEvent(SDKEvent::GetSubScriptionInfos, {this, &UIShopOwnedShow::RefreshData});
}

void UIShopOwnedShow::OnDestroy() {
    SDKManager::Instance().UnRegisterEvent(SDKEvent::GetSubScriptionInfos, {this, &UIShopOwnedShow::RefreshData});
    UIShopShow::OnDestroy();
}

// Also serves as the refresh: RefreshData passes m_Data back in through the virtual call, so a
// subclass adds its own drawing. News that comes before a row is set ends at the null check.
void UIShopOwnedShow::SetData(const Record_Shop* data) {
    m_Data = data;
    if (!data)
        return;
    m_Cost->SetText(PriceText());
    const bool owned = IsOwned();
    mHasBuy->SetActive(owned);
    m_Buy->SetActive(!owned);
}

// Ad removal.

VEXA_COMPONENT(UIShopItemTypeOne);

void UIShopItemTypeOne::SetData(const Record_Shop* data) {
    UIShopOwnedShow::SetData(data);
    if (data)
        m_Cost->SetActive(!IsOwned());
}

bool UIShopItemTypeOne::IsOwned() const {
    return SDKHelper::IsBuyADFree();
}

void UIShopItemTypeOne::ClickPromit() {
    UIManager::OpenUI("UIPromitPanel", CommonTools::FormatLan("UI_ShopWindow_Text2"));
}

Action UIShopItemTypeOne::Delivered() const {
    return [] { SDKManager::Instance().SetClearAD(); };
}

// The golden aiming line.

VEXA_COMPONENT(UIShopItemTypeTwo);

void UIShopItemTypeTwo::Describe(Fields& fields) {
    UIShopOwnedShow::Describe(fields);
    fields.Part("tag", m_Flag);
}

void UIShopItemTypeTwo::SetData(const Record_Shop* data) {
    UIShopOwnedShow::SetData(data);
    if (data)
        DrawTag(m_Flag);
}

bool UIShopItemTypeTwo::IsOwned() const {
    return SDKHelper::IsHaveGoldenAim();
}

void UIShopItemTypeTwo::ClickPromit() {
    UIManager::OpenUI("UIUseGoldLinePanel");
}

Action UIShopItemTypeTwo::Delivered() const {
    return [] { GlobalData::SetUseGoldLine(true); };
}

// Coins for a video.

VEXA_COMPONENT(UIShopItemTypeThree);

void UIShopItemTypeThree::Describe(Fields& fields) {
    fields.OptionalPart("tag", m_Flag).Part("video", mVideo).Part("videosLeft", m_LookTime);
    fields.Part("coins", m_AwardNum).Part("used", m_LookClose);
}

void UIShopItemTypeThree::OnCreate() {
    // Whether the video pays is settled as it starts, on the count that the row offered it by: a reply or a new day
    // that comes while it plays does not take back the reward that the player is watching for.
    mVideo->Grant = [this]() -> Action {
        // A missing count reads as 0, so no video pays before the user data holds one. The action
        // below carries the id alone, since the row may be destroyed before the video ends.
        if (!m_Data || GlobalData::GetUserInt(UserMainKey::Video, UserDataKey::ShopVideo).value_or(0) <= 0)
            return {};
        return [id = m_Data->ID] { PayVideo(id); };
    };
    mVideo->Rewarded = {this, &UIShopItemTypeThree::FlushVideoState};
    AddMessageListener(DataEvt::LoginEnd, &UIShopItemTypeThree::FlushVideoState);
    AddMessageListener(DataEvt::BuyChange, &UIShopItemTypeThree::FlushVideoState);
}

void UIShopItemTypeThree::SetData(const Record_Shop* data) {
    m_Data = data;
    if (!data)
        return;
    DrawTag(m_Flag);
    addCoinNum = FirstCount(data->Award);
    m_AwardNum->SetText(std::to_string(addCoinNum));
}

void UIShopItemTypeThree::FlushVideoState() {
    // The page and the pop-up each have this row, so the count is read where both write it, never kept.
    if (const auto left = GlobalData::GetUserInt(UserMainKey::Video, UserDataKey::ShopVideo))
        m_last_times = *left;
    else
        m_last_times = 0;
    // With 2 left the label reads 2 and the video is offered; at 0 the used mark shows and the
    // offer ends. A count below zero is drawn as 0.
    m_LookTime->SetText(std::to_string(std::max(m_last_times, 0)));
    m_LookClose->SetActive(m_last_times <= 0);
    mVideo->SetOffered(m_last_times > 0);
}

void UIShopItemTypeThree::PayVideo(const std::string& rowId) {
    // Looked up by id, as the row that offered the video may be gone. An id that the table does
    // not know pays nothing.
    const auto* row = TableManager::GetRecord<Record_Shop>(rowId);
    if (!row)
        return;
    CommonTools::DispenseAward(row->Award);
    // Counted before the purchase is announced, so that the same row on the other screen redraws the new count.
    const int left = GlobalData::GetUserInt(UserMainKey::Video, UserDataKey::ShopVideo).value_or(0);
    // With 3 left the stored count becomes 2. It may already be 0 here, if a reply changed it
    // during the video: the player is still paid, and the count stays at 0 instead of going to -1.
    GlobalData::UpdateUserData(UserMainKey::Video,
                               UserData{UserDataKey::ShopVideo, std::to_string(std::max(left - 1, 0))});
    GlobalData::AddBuyData(row->ID, 1);
    SendLookVideo();
    OpenCoinReward(FirstCount(row->Award))();
}

void UIShopItemTypeThree::SendLookVideo() {
    HttpRequestShopVideo request;
    request.key = UserDataKey::ShopVideo;
    request.usedAt = CommonTools::ServerNow();
    GlobalData::SendValue(ServerAPI::DoVideo, request);
}

Action UIShopItemTypeThree::Delivered() const {
    return OpenCoinReward(addCoinNum);
}

// Coin packs.

VEXA_COMPONENT(UIShopItemTypeFour);

void UIShopItemTypeFour::Describe(Fields& fields) {
    fields.Part("bonus", m_gain_bonus).Part("bonusText", m_gain_bonus_text).Part("price", m_Cost);
    fields.Part("icon", m_Icon).OptionalPart("tag", m_Flag).Part("coins", m_AwardNum).Part("buy", m_BuyButton);
}

void UIShopItemTypeFour::OnCreate() {
    AddButtonEvent(m_BuyButton, &UIShopItemTypeFour::Buy);
}

void UIShopItemTypeFour::SetData(const Record_Shop* data) {
    m_Data = data;
    if (!data)
        return;
    DrawTag(m_Flag);
    m_Cost->SetText(PriceText());
    // Kept for Delivered, which copies it into its action, so the reward screen gets the count
    // drawn here.
    addCoinNum = FirstCount(data->Award);
    m_AwardNum->SetText(std::to_string(addCoinNum));
    const std::vector<AwardItem> items = CommonTools::AnalysisAward(data->Award);
    // The first item of the award gives the icon, as it gave the count. An empty award or an
    // unknown prop leaves the icon as it is.
    if (const auto* prop = items.empty() ? nullptr : TableManager::GetRecord<Record_Prop>(items.front().propId))
        m_Icon->SetSpriteName(prop->Icon);
    DrawBonus(m_gain_bonus, m_gain_bonus_text);
}

Action UIShopItemTypeFour::Delivered() const {
    return OpenCoinReward(addCoinNum);
}

// Big packs.

VEXA_COMPONENT(UIShopItemTypeFive);

void UIShopItemTypeFive::Describe(Fields& fields) {
    fields.Part("bonus", m_gain_bonus).Part("bonusText", m_gain_bonus_text).Part("price", m_Cost);
    fields.OptionalPart("tag", m_Flag).Part("icon", m_Icon).Part("cell", m_AwardDemo).Part("cells", m_Table);
    fields.Part("buy", m_BuyButton);
}

void UIShopItemTypeFive::OnCreate() {
    AddEffect("UIEffect/Eff-Shader_shangdian", &Object());
    AddEffect(kButtonEffect, m_BuyButton);
    AddButtonEvent(m_BuyButton, &UIShopItemTypeFive::Buy);
    // The template's own cell is the first, so five copies bring the number to six. They are made
    // once here and reused by each SetData.
    std::vector<SceneObject*> cells{m_AwardDemo.Get()};
    while (cells.size() < kCellCount)
        cells.push_back(Copy(&m_Table->Object(), m_AwardDemo.Get()));
    for (SceneObject* cell : cells) {
        // Both lists grow together, so an index means the same cell in each; DrawCells relies on
        // it.
        m_Awards.emplace_back(cell->GetInTree<Sprite>(Search::All));
        m_AwardNum.emplace_back(cell->GetInTree<Label>(Search::All));
    }
    SetTag("DragPart");
}

void UIShopItemTypeFive::SetData(const Record_Shop* data) {
    m_Data = data;
    if (!data)
        return;
    DrawTag(m_Flag);
    m_Cost->SetText(PriceText());
    DrawBonus(m_gain_bonus, m_gain_bonus_text);
    DrawEffect();
    DrawCells();
}

void UIShopItemTypeFive::DrawCells() {
    const std::vector<AwardItem> items = CommonTools::AnalysisAward(m_Data->Award);
    if (items.empty())
        return;
    for (std::size_t i = 0; i < m_Awards.size(); ++i) {
        // The cell is reached through its icon, so the icon must be a direct child of the cell.
        SceneObject& cell = *m_Awards[i]->Object().Parent();
        // For an award of two items, cells 0 and 1 show and 2 to 5 are hidden. Items past the
        // sixth are not drawn.
        cell.SetActive(i < items.size());
        if (i >= items.size())
            continue;
        m_AwardNum[i]->SetActive(true);
        const auto* prop = TableManager::GetRecord<Record_Prop>(items[i].propId);
        if (!prop)
            continue;
        m_Awards[i]->SetSpriteName(prop->Icon);
        m_AwardNum[i]->SetText(std::to_string(items[i].propNum));
        cell.SetLocalScale(prop->Type == int(PropType::Coin) ? kCoinCellScale : kPropCellScale);
    }
    m_Table->Reposition();
}

void UIShopItemTypeFive::DrawEffect() {
    // The effect is destroyed only if the row has none or names another, so a price refresh with
    // the same path keeps the running one. If loading fails, m_BoxEffect stays empty and the next
    // draw tries again.
    if (m_BoxEffect && (m_Data->Effect.empty() || mEffectPath != m_Data->Effect)) {
        m_BoxEffect->Destroy();
        m_BoxEffect = {};
    }
    if (m_Data->Effect.empty() || m_BoxEffect)
        return;
    mEffectPath = m_Data->Effect;
    if ((m_BoxEffect = AddEffect(m_Data->Effect, m_Icon.Get())))
        m_BoxEffect->ForEachInTree([this](SceneObject& part) { part.SetLayer(m_Cost->Object().GetLayer()); });
}

Action UIShopItemTypeFive::Delivered() const {
    // Reads m_Data unchecked, as Buy has already tested it. The id is copied, so the chest can
    // open even when this row is gone.
    return [id = m_Data->ID] { UIManager::OpenUI<UIBoxRewardPanel>(id); };
}

} // namespace vexa
