#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// The main screen's top bar: coins, stars, the settings and the subscription, whose screen it queues once a day.
class UITitle final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowCoins();
    void ShowStars();
    void RefreshSubscription();
    void VIPBtnClick();
    void OnAddCoins();

    /// Invites a player who has no subscription.
    Ref<SceneObject> mEffect;
    Ref<SceneObject> mVIPBtn;
    Ref<SceneObject> mVIPRedPoint;
    Ref<Label> m_Coin;
    Ref<Label> m_Star;
    Ref<SceneObject> m_SetButton;
    Ref<SceneObject> m_CoinAddButton;
};

} // namespace vexa
