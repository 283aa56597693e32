/*
 * Plays out a coin gain that the balance already holds: the counter starts at the balance before
 * the gain and climbs as coins land in it. ShowPanel works out the starting number and the step
 * and starts Play, which runs the burst, launches the coins one after another and closes the
 * panel. Each landing calls OnCoinLanded, which advances mIndex and redraws the counter.
 */
#include "ui/shop/rewards/UICoinRewardPanel.h"

#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"

namespace vexa {

VEXA_COMPONENT(UICoinRewardPanel);

void UICoinRewardPanel::Describe(Fields& fields) {
    fields.Part("pile", m_CoinItem).Part("gain", mCoinNum).Part("burst", mRoot).Part("glow", mEff);
    fields.Part("coins", mFlyRoot).Parts("coin", m_CoinList).Part("purse", m_CoinEndPos).Part("balance", mOwnCoinNum);
}

void UICoinRewardPanel::ShowPanel() {
    UIView::ShowPanel();
    const int* gain = m_Param.As<int>();
    if (!gain)
        return;
    // With a balance of 1200 after a gain of 200, and 10 coins, the counter starts at 1000 and
    // each coin adds 20.
    baseCoinNum = GlobalData::Coins() - *gain;
    difCoinNum = *gain / int(m_CoinList.size());
    mOwnCoinNum->SetText(std::to_string(baseCoinNum));
    StartRoutine(Play(*gain));
}

Routine UICoinRewardPanel::Play(int gain) {
    constexpr float kFlightSeconds = 0.2f;

    mCoinNum->SetText(std::to_string(gain));
    mFlyRoot->SetActive(false);
    co_await Wait::Seconds(0.3);

    PlayEffect("UIEffect/Eff_Shdian_Settlement", mRoot);
    SoundManager::Instance().Play("yxw14");
    m_CoinItem->SetActive(false);
    mCoinNum->SetActive(false);
    mFlyRoot->SetActive(true);
    co_await Wait::Seconds(0.2);
    mEff->SetActive(false);
    co_await Wait::Seconds(0.33);
    mFlyRoot->Stop();
    co_await Wait::Seconds(0.1);

    mIndex = 0;
    for (const Ref<SceneObject>& coin : m_CoinList) {
        Tween::Move(*coin, m_CoinEndPos->WorldPosition(), kFlightSeconds)
            .Ease(Ease::In)
            .OnFinished({this, [this, coin] { OnCoinLanded(*coin); }});
        co_await Wait::Seconds(0.1);
    }
    // The last coin took off 0.1 s ago and flies for 0.2 s, so it lands before the panel closes.
    co_await Wait::Seconds(0.5);
    Close();
}

void UICoinRewardPanel::OnCoinLanded(SceneObject& coin) {
    PlayEffect("UIEffect/Eff_Shdian_Settlement_jinbi", m_CoinEndPos);
    coin.SetActive(false);
    mOwnCoinNum->SetText(std::to_string(baseCoinNum + difCoinNum * ++mIndex));
}

} // namespace vexa
