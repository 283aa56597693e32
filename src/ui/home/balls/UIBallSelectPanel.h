#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;
class UIBallsPanel;

/// The balls, effects and collection during a game, opened from the pause screen. It holds the body of the balls
/// page, which marks what the running game uses, and adds the coins, a way to the store and a close button.
class UIBallSelectPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnCloseBtnClick();
    void OnAddCoinClick();
    void OnEffectDateChange();
    void ShowCoins();

    Ref<UIBallsPanel> mBody;
    Ref<SceneObject> closeBtn;
    Ref<SceneObject> addCoinBtn;
    Ref<Label> coinNum;
};

} // namespace vexa
