#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class ClipPlayer;
class Label;

/// Bursts a pile of coins and flies them into the counter. Opened with the number of coins, an `int`, that the
/// balance has just gained.
class UICoinRewardPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    Routine Play(int gain);
    void OnCoinLanded(SceneObject& coin);

    Ref<SceneObject> m_CoinItem;
    Ref<Label> mCoinNum;
    Ref<Label> mOwnCoinNum;
    Ref<ClipPlayer> mFlyRoot;
    Ref<SceneObject> mRoot;
    Ref<SceneObject> mEff;
    std::vector<Ref<SceneObject>> m_CoinList;
    Ref<SceneObject> m_CoinEndPos;
    int baseCoinNum = 0;
    /// What each coin adds to the counter.
    int difCoinNum = 0;
    int mIndex = 0;
};

} // namespace vexa
