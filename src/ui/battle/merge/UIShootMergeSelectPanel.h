#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class MergeStartItem;

/// Comes before a merge game, and offers a 512 piece and a look at the next piece to take into it.
class UIShootMergeSelectPanel final : public UIView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ClickStartButton();

    /// All but the two cards.
    Ref<SceneObject> Publish;
    Ref<MergeStartItem> item1;
    Ref<MergeStartItem> item2;
    Ref<SceneObject> mStartButton;
};

} // namespace vexa
