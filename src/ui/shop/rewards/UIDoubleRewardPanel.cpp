#include "ui/shop/rewards/UIDoubleRewardPanel.h"

#include "config/CommonTools.h"
#include "framework/sound/SoundManager.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/rewards/UIAwardShowType.h"

namespace vexa {

VEXA_COMPONENT(UIDoubleRewardPanel);

void UIDoubleRewardPanel::Describe(Fields& fields) {
    fields.Part("Shade", m_Bg).Part("heading", m_Heading).Part("get", m_GetButton).Part("double", m_DoubleButton);
    fields.Part("doubled", m_ADBtn).Part("counter", m_Title).Part("purse", m_CoinBase).Part("start", m_StartButton);
    fields.Part("items", m_ItemRoot).Part("item", m_ItemDemo).Parts("place", m_PosList);
}

void UIDoubleRewardPanel::OnCreate() {
    m_showItems = {m_ItemDemo};
    AddButtonEvent(m_GetButton, &UIDoubleRewardPanel::OnGet);
    // The doubled award is taken as the video pays, so that a kill or a close before the tap on Get keeps it.
    m_DoubleButton->Grant = [this]() -> Action {
        if (mCollected)
            return {};
        mDoublePaid = std::make_shared<bool>(false);
        return [take = mDoubleAwardData.getCallback, paid = mDoublePaid] {
            if (!std::exchange(*paid, true))
                take(true);
        };
    };
    m_DoubleButton->Rewarded = {this, &UIDoubleRewardPanel::OnDoubled};
}

void UIDoubleRewardPanel::ShowPanel() {
    UIView::ShowPanel();
    const auto* data = m_Param.As<DoubleAwardData>();
    if (!data)
        return;
    mDoubleAwardData = *data;
    mAwards = CommonTools::AnalysisAward(data->awards);
    if (mAwards.empty()) {
        // Nothing to double: the opener still hears that the award was taken as it was.
        Log::Error("A reward to double holds nothing: \"{}\"", data->awards);
        mCollected = true;
        mDoubleAwardData.getCallback(false);
        return Close();
    }
    ShowItems();
    StartRoutine(Offer());
}

void UIDoubleRewardPanel::ShowItems() {
    const std::size_t count = mAwards.size();
    const std::size_t firstPlace = count < 3 ? count - 1 : count;
    m_ItemDemo->SetActive(count > 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (firstPlace + i >= m_PosList.size()) {
            Log::Warning("no room to show all of the reward \"{}\"", mDoubleAwardData.awards);
            return;
        }
        if (i >= m_showItems.size())
            m_showItems.emplace_back(Copy<UIAwardShowType>(m_ItemRoot, &m_ItemDemo->Object()));
        const auto& [propId, propNum] = mAwards[i];
        SceneObject* target = CommonTools::Proptype(propId) == PropType::Coin ? m_CoinBase : m_StartButton;
        if (bClickDoubleFlag)
            m_showItems[i]->Double(propId, propNum, target);
        else
            m_showItems[i]->SetData(propId, propNum, target);
        m_showItems[i]->Object().SetLocalPosition(m_PosList[firstPlace + i]->LocalPosition());
    }
}

Routine UIDoubleRewardPanel::Offer() {
    m_DoubleButton->SetActive(false);
    m_GetButton->SetActive(false);
    co_await Wait::Seconds(1);
    m_DoubleButton->SetActive(true);
    co_await Wait::Seconds(2);
    m_GetButton->SetActive(true);
}

void UIDoubleRewardPanel::OnDoubled() {
    bClickDoubleFlag = true;
    m_DoubleButton->SetActive(false);
    m_ADBtn->SetActive(true);
    ShowItems();
}

void UIDoubleRewardPanel::OnGet() {
    // A video watched to its end whose reward is still on its way settles the award: the tap waits for it, as taking
    // the single award now would leave the video counted with nothing paid for it.
    if (m_DoubleButton->IsPlaying())
        return;
    if (std::exchange(mCollected, true))
        return;
    m_DoubleButton->Cancel();
    StartRoutine(Collect());
    SoundManager::Instance().Play("yxw08");
    // A video that paid has taken the award already; one that pays after this tap finds it taken.
    if (const bool paid = mDoublePaid && std::exchange(*mDoublePaid, true); !paid)
        mDoubleAwardData.getCallback(bClickDoubleFlag);
}

Routine UIDoubleRewardPanel::Collect() {
    m_StartButton->SetActive(true);
    m_Title->SetActive(true);
    m_DoubleButton->SetActive(false);
    for (SceneObject* part : {m_GetButton, m_Bg, m_Heading, m_ADBtn})
        part->SetActive(false);
    for (std::size_t i = 0; i < std::min(mAwards.size(), m_showItems.size()); ++i) {
        m_showItems[i]->Play();
        SoundManager::Instance().Play("yxw07");
        co_await Wait::Seconds(0.2);
    }
    co_await Wait::Seconds(1.5);
    Close();
}

} // namespace vexa
