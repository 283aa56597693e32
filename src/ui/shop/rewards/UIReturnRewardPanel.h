#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;

/// Welcomes back a player who was away, and credits the gift as it is shown. Opened with the BackAward row's id.
class UIReturnRewardPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    struct ShowItem {
        std::string icon;
        std::string num;
    };

    void OnCreate() override;
    void ShowItems(const std::vector<ShowItem>& items);

    Ref<SceneObject> mGetButton;
    Ref<SceneObject> mOne;
    Ref<SceneObject> mTwo;
    /// Those of the one-item layout, then those of the two-item layout.
    std::vector<Ref<Sprite>> mRewards;
    std::vector<Ref<Label>> mRewardNums;
};

} // namespace vexa
