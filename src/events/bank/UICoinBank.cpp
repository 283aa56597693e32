/*
 * Draws the coin bank: its home page icon, the bank screen, the notice after a first pass and the
 * help screen. The views keep no bank state of their own but ask Activity_PigRank for it each
 * time, and cope with a missing or closed bank. On the bank screen OnBuy hooks a callback into the
 * activity before starting the purchase, OnBought leads on to the reward, and Destory unhooks the
 * callback before the screen flies to an icon. The notice works backwards from a total that
 * already includes the pass, then animates the bar up to it.
 */
#include "events/bank/UICoinBank.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "config/rows/ShopRows.h"
#include "events/ActivityManager.h"
#include "events/bank/Activity_PigRank.h"
#include "events/screens/EventScreens.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Widget.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/core/effects/UIWaveMask.h"

namespace vexa {
namespace {

Activity_PigRank* Bank() {
    return ActivityManager::GetActivity<Activity_PigRank>();
}

// A band with a maxCoin of 0 would divide by zero, hence the lower bound of 1. 250 coins of 1000
// give 0.25; a bank holding more than maxCoin gives more than 1.
float FillOf(int held, const Confige_PigRank& bank) {
    return float(held) / float(std::max(bank.maxCoin, 1));
}

/// Names the bar's two marks: the coins that open the bank, where they stand on the bar, and the most it holds.
void ShowMarks(const ProgressBar& bar, Label& min, Label& max, const Confige_PigRank& step) {
    min.SetText(std::to_string(step.minCoin));
    max.SetText(std::to_string(step.maxCoin));
    const Widget* back = bar.Object().Get<Widget>();
    // On a bar 400 wide, a minCoin of 300 with a maxCoin of 1000 puts the mark at 120. A bar
    // without a Widget leaves it at 0.
    const float minMark = (back ? back->Width() : 0) * float(step.minCoin) / float(std::max(step.maxCoin, 1));
    min.Object().SetLocalPosition({minMark, min.Object().LocalPosition().y});
}

} // namespace

VEXA_COMPONENT(UICoinBankIcon);
VEXA_COMPONENT(UICoinBankPanel);
VEXA_COMPONENT(UICoinBankShowPanel);
VEXA_COMPONENT(UICoinBankHelpPanel);

// The icon.

void UICoinBankIcon::Describe(Fields& fields) {
    fields.Part("redPoint", mRed).Part("fill", mMask).Part("glow", mEffect);
}

void UICoinBankIcon::OnCreate() {
    AddButtonEvent(&Object(), &UICoinBankIcon::OnTap);
}

void UICoinBankIcon::Init() {
    m_is_max = false;
    ActivityId = Activity_PigRank::kId;
    Object().SetActive(ActivityManager::IsOpen(ActivityId));
}

void UICoinBankIcon::UpdateState() {
    Object().SetActive(ActivityManager::IsOpen(ActivityId));
    UpdateTime();
}

void UICoinBankIcon::UpdateTime() {
    const Activity_PigRank* bank = Bank();
    if (!bank || !bank->IsOpen() || !bank->CollectStep())
        return;
    const Confige_PigRank& step = *bank->CollectStep();
    mMask->SetSlide(FillOf(bank->CollectCoins(), step));
    // The jar's fill is set on each call, but the objects are switched only when the bank becomes
    // full or stops being full.
    if (const bool full = bank->CollectCoins() >= step.maxCoin; full != m_is_max) {
        m_is_max = full;
        mRed->SetActive(false);
        mEffect->SetActive(full);
    }
}

void UICoinBankIcon::OnTap() {
    UIManager::OpenUI<UICoinBankPanel>();
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::PigBankButton);
}

// The fill step.

void PigStepEffect::Show(const Confige_PigRank& bank, int held, SceneObject* root) {
    // The bank screen calls this on every refresh, so the earlier effect has to go first or
    // effects would pile up under the pig.
    if (mCoinEff)
        mCoinEff->Destroy();
    // The full bank is tested first, since one that holds maxCoin normally passes the minCoin test
    // as well.
    const char* effect = held >= bank.maxCoin   ? "UIEffect/Eff_PigCoin_StepThree"
                         : held >= bank.minCoin ? "UIEffect/Eff_PigCoin_StepTwo"
                                                : nullptr;
    if (effect)
        mCoinEff = UIView::PlayEffect(effect, root);
}

// The bank screen.

void UICoinBankPanel::Describe(Fields& fields) {
    fields.Part("bonus", m_gain_bonus).Part("bonusText", m_gain_bonus_text).OptionalPart("ani", mAni);
    fields.Part("help", mHelp).Part("close", mCloseButton).Part("buy", mBuyButton);
    fields.Part("hintOne", mPromitOne).Part("hintTwo", mPromitTwo).Part("time", mTime).Part("coins", mCoinNum);
    fields.Part("min", mMinNum).Part("max", mMaxNum).Part("price", mBuyCost).Part("got", mCoinGetNum);
    fields.Part("bar", mSlider).Part("pig", mPigRoot).Part("unbought", mUnbuyState).Part("bought", mBuyFinState);
    fields.Part("jar", mPigBankWave);
}

void UICoinBankPanel::OnCreate() {
    AddButtonEvent(mBuyButton, &UICoinBankPanel::OnBuy);
    AddButtonEvent(mCloseButton, [this] { Close(); });
    AddButtonEvent(mHelp, [] { UIManager::OpenUI<UICoinBankHelpPanel>(); });
    // The time is held at 0 once the round has run out, so the label does not turn negative while
    // the screen is still open.
    AddMessageListener(DataEvt::ActivityTime, [this] {
        if (const Activity_PigRank* bank = Bank())
            mTime->SetText(CommonTools::FormaRemaintTime(std::max<std::int64_t>(0, bank->RemainTime())));
    });
    // The price on the button comes from the SDK, so the screen is drawn again when product
    // details arrive.
    AddMessageListener(SDKEvent::GetProductInfos, &UICoinBankPanel::RefreshPanel);
}

void UICoinBankPanel::OnStart() {
    // The pig is loaded asynchronously: mPigAni stays null until the template has arrived and been
    // copied, which is why Destory tests it.
    LoadAssetAsy<Template>("UIEffect/Eff_PigRank", [this](std::shared_ptr<Template> pig) {
        if (SceneObject* copy = Copy(mPigRoot, pig.get()))
            mPigAni = copy->Get<ClipPlayer>();
    });
}

void UICoinBankPanel::ShowPanel() {
    UIView::ShowPanel();
    if (mAni)
        mAni->Play("Anm_UICoinBankpanel_open");
    // Puts the screen back in its unbought state, undoing what OnBought and ShowReward switch.
    mUnbuyState->SetActive(true);
    mBuyFinState->SetActive(false);
    mBuyButton->SetActive(true);
    RefreshPanel();
}

void UICoinBankPanel::RefreshPanel() {
    const Activity_PigRank* bank = Bank();
    const Confige_PigRank* step = bank ? bank->CollectStep() : nullptr;
    if (!step)
        return; // the bank closed while its screen was open
    const int held = bank->CollectCoins();
    if (const auto* product = TableManager::GetRecord<Record_Product>(step->productId);
        product && !product->Gain_bonus_Des.empty()) {
        m_gain_bonus->SetActive(true);
        m_gain_bonus_text->SetText(product->Gain_bonus_Des);
    }
    // The label stops at maxCoin, the same limit that BuyCoins puts on the payout, so the player
    // sees what would be paid.
    mCoinNum->SetText(std::to_string(std::min(held, step->maxCoin)));
    ShowMarks(*mSlider, *mMinNum, *mMaxNum, *step);
    mSlider->SetValue(FillOf(held, *step));
    mPigBankWave->SetSlide(FillOf(held, *step));

    const std::string price = SDKManager::Instance().GetPriceFromProductID(CommonTools::GetProductID(step->productId));
    // With 250 held and a minCoin of 300, the second hint asks for 50 more and the button carries
    // a text in place of the price. From minCoin on it shows the price, and the hints depend on
    // whether the bank is full.
    if (held < step->minCoin) {
        mPromitOne->SetText(CommonTools::FormatLan("UI_Bank_Text2"));
        mPromitTwo->SetText(CommonTools::FormatLan("UI_Bank_Text3", step->minCoin - held));
        mBuyCost->SetText(CommonTools::FormatLan("UI_Bank_Button1"));
    } else {
        const bool full = held >= step->maxCoin;
        mPromitOne->SetText(CommonTools::FormatLan(full ? "UI_Bank_Text6" : "UI_Bank_Text4"));
        mPromitTwo->SetText(CommonTools::FormatLan(full ? "UI_Bank_Text7" : "UI_Bank_Text5"));
        mBuyCost->SetText(price);
    }
    mStep.Show(*step, held, mPigRoot);
}

void UICoinBankPanel::OnBuy() {
    Activity_PigRank* bank = Bank();
    // A tap while the bank cannot be bought, whether closed or still below minCoin, just closes
    // the screen.
    if (!bank || !bank->CanBuy()) {
        Close();
        return;
    }
    // Set before the purchase starts, so that it is in place however soon the answer comes.
    bank->mBuySuccedCallBack = {this, &UICoinBankPanel::OnBought};
    bank->BuyCoins();
}

void UICoinBankPanel::OnBought(int coins) {
    if (Activity_PigRank* bank = Bank())
        bank->mBuySuccedCallBack = {};
    mBuyButton->SetActive(false);
    StartRoutine(ShowReward(coins));
}

// The sum travels as an argument because the activity sets its own mBuyCoin to 0 once the callback
// returns, while this routine is still waiting.
Routine UICoinBankPanel::ShowReward(int coins) {
    mPigRoot->SetActive(false);
    SoundManager::Instance().Play("p2yx02");
    PlayEffect("UIEffect/Eff_Pig_GetCoin", &Object());
    co_await Wait::RealSeconds(0.1);
    mCoinGetNum->SetText(fmt::format("x{}", coins));
    mUnbuyState->SetActive(false);
    mBuyFinState->SetActive(true);
}

void UICoinBankPanel::Destory() {
    // The callback points at this screen and must not outlive it; a purchase that completes later
    // still pays, as the activity does that itself.
    if (Activity_PigRank* bank = Bank())
        bank->mBuySuccedCallBack = {};
    // A second call while the screen is already leaving must not start another flight.
    if (std::exchange(mClosing, true))
        return;
    if (!mAni) {
        UIView::Destory();
        return;
    }
    if (mPigAni)
        mPigAni->Play("Anm_Eff_pig_dengguang");
    // The home page's icon is preferred, then the one on the result screen; with neither open
    // there is no target.
    const auto target = []() -> std::optional<Vec2> {
        if (const std::optional<Vec2> home = EventScreens::HomeIcon(kHomeIconPath))
            return home;
        const UIView* result = UIManager::GetPanelScript("UIPlayResultPanel");
        return result ? std::optional(result->GetChildPos("PitBankIcon")) : std::nullopt;
    };
    // UIView::Destory is handed over instead of being called here, because the flight still works
    // with this screen and its mAni.
    StartRoutine(EventScreens::FlyToIcon(*this, *mAni, "Anm_UICoinBankpanel_tongyong", target, 0.5f,
                                         [this] { UIView::Destory(); }));
}

// The fill notice.

void UICoinBankShowPanel::Describe(Fields& fields) {
    fields.Part("star1", mStars[0]).Part("star2", mStars[1]).Part("star3", mStars[2]).Part("coins", mCoinNum);
    fields.Part("added", mCoinAddNum).Part("min", mMinCoin).Part("max", mMaxCoin).Part("bar", mSlider);
    fields.Part("pig", mPigRoot).Parts("flight", mFlyAnims);
}

void UICoinBankShowPanel::ShowPanel() {
    UIView::ShowPanel();
    // Without a star count in the parameter mAddStar keeps its value, which is 0 at first: no
    // stars are lit and nothing is added.
    if (const int* stars = m_Param.As<int>())
        mAddStar = *stars;
    const Activity_PigRank* bank = Bank();
    const Confige_PigRank* step = bank ? bank->CollectStep() : nullptr;
    // The step is tested first, so mPlayed is set only when there is a bank to show. After that,
    // showing the panel again does not replay the notice.
    if (!step || std::exchange(mPlayed, true))
        return;
    const int held = bank->CollectCoins();
    ShowMarks(*mSlider, *mMinCoin, *mMaxCoin, *step);
    // Two stars light the first two objects: 2 >= 1 and 2 >= 2 hold, 2 >= 3 does not.
    for (size_t k = 0; k < mStars.size(); ++k)
        mStars[k]->SetActive(mAddStar >= int(k) + 1);
    mAddCoins = step->CoinsFor(mAddStar);
    mCoinAddNum->SetText(fmt::format("+{}", mAddCoins));
    // The bank already holds this pass's coins: with 120 held and 30 added, the bar starts from 90
    // and rises to 120.
    const int before = std::max(held - mAddCoins, 0);
    mSlider->SetValue(FillOf(before, *step));
    mCoinNum->SetText(std::to_string(std::min(before, step->maxCoin)));
    // The effect goes by the new total, so it shows the step just reached while the bar still
    // stands at the old one.
    mStep.Show(*step, held, mPigRoot);
    // Plain numbers are passed because the band may be gone before the routine ends, if the bank
    // closes during its waits.
    StartRoutine(Play(held, step->maxCoin));
}

Routine UICoinBankShowPanel::Play(int held, int maxCoin) {
    SoundManager::Instance().Play("p2yx03");
    co_await Wait::RealSeconds(1);
    // Bounded by the clips as well as the stars, so a scene with fewer clips than stars is not
    // read past its end.
    for (int k = 0; k < std::min(mAddStar, int(mFlyAnims.size())); ++k) {
        mFlyAnims[size_t(k)]->Play();
        co_await Wait::RealSeconds(0.2);
    }
    co_await Wait::RealSeconds(1);
    const float goal = float(held) / float(std::max(maxCoin, 1));
    Tween::Value(*this, mSlider->Value(), goal, 1, {this, [this, maxCoin](float value) {
                                                        mSlider->SetValue(value);
                                                        // The number is worked out from the bar's value so
                                                        // that both move together: 0.25 of 1000 reads 250,
                                                        // with any fraction dropped.
                                                        mCoinNum->SetText(std::to_string(int(value * float(maxCoin))));
                                                    }});
    // Nothing awaits the tween, so this pause is what gives it time to run before the screen
    // closes.
    co_await Wait::RealSeconds(1.5);
    Close();
}

void UICoinBankHelpPanel::Describe(Fields& fields) {
    fields.Part("close", mClose);
}

void UICoinBankHelpPanel::OnCreate() {
    AddButtonEvent(mClose, [] { UIManager::HideUI<UICoinBankHelpPanel>(false); });
}

} // namespace vexa
