#pragma once

#include "events/ActivityIcon.h"
#include "ui/core/UIView.h"

namespace vexa {

class ClipPlayer;
class Label;
class ProgressBar;
class UIWaveMask;
class Widget;
struct Confige_PigRank;

/// The coin bank's jar on the home page: it fills as the bank does, and glows when it is full.
class UICoinBankIcon final : public ActivityIcon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Init() override;
    void UpdateState() override;
    void UpdateTime() override;

private:
    void OnTap();

    Ref<SceneObject> mRed;
    Ref<UIWaveMask> mMask;
    Ref<SceneObject> mEffect;
    bool m_is_max = false;
};

/// The fill-step effect that the bank screen and its notice show under the pig.
class PigStepEffect {
public:
    /// None below `minCoin`, then one for a bank that can be bought and one for a full bank.
    void Show(const Confige_PigRank& bank, int held, SceneObject* root);

private:
    Ref<SceneObject> mCoinEff;
};

/// The coin bank: how full it is, what it takes before it can be bought, and the purchase of its coins.
class UICoinBankPanel final : public UIView {
public:
    static constexpr const char* kHomeIconPath = "DragPart/Main/UIHomePanel/TopLeft/TableLeft/PigRank";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void ShowPanel() override;
    void Destory() override;

private:
    void RefreshPanel();
    void OnBuy();
    void OnBought(int coins);
    Routine ShowReward(int coins);

    Ref<SceneObject> m_gain_bonus;
    Ref<Label> m_gain_bonus_text;
    Ref<ClipPlayer> mPigAni;
    Ref<ClipPlayer> mAni;
    Ref<SceneObject> mHelp;
    Ref<SceneObject> mCloseButton;
    Ref<SceneObject> mBuyButton;
    Ref<Label> mPromitOne;
    Ref<Label> mPromitTwo;
    Ref<Label> mTime;
    Ref<Label> mCoinNum;
    Ref<Label> mMinNum;
    Ref<Label> mMaxNum;
    Ref<Label> mBuyCost;
    Ref<Label> mCoinGetNum;
    Ref<ProgressBar> mSlider;
    Ref<SceneObject> mPigRoot;
    Ref<SceneObject> mUnbuyState;
    Ref<SceneObject> mBuyFinState;
    Ref<UIWaveMask> mPigBankWave;
    PigStepEffect mStep;
    bool mClosing = false;
};

/// The short notice after a level passed for the first time: its stars fly into the bank and the bar rises.
class UICoinBankShowPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    Routine Play(int held, int maxCoin);

    std::array<Ref<SceneObject>, 3> mStars;
    Ref<Label> mCoinNum;
    Ref<Label> mCoinAddNum;
    Ref<Label> mMinCoin;
    Ref<Label> mMaxCoin;
    Ref<ProgressBar> mSlider;
    Ref<SceneObject> mPigRoot;
    std::vector<Ref<ClipPlayer>> mFlyAnims;
    int mAddStar = 0;
    int mAddCoins = 0;
    PigStepEffect mStep;
    bool mPlayed = false;
};

/// How the coin bank works.
class UICoinBankHelpPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> mClose;
};

} // namespace vexa
