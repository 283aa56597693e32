#pragma once

#include "config/AwardItem.h"
#include "ui/core/UIView.h"

namespace vexa {

class ClipPlayer;
class Label;
class Sprite;

/// Shows awards that have been credited already, one per tap. Opened with a `std::vector<AwardItem>`.
class UINormalRewardPanel final : public UIView {
public:
    /// Opens it. `onFinished` runs once it has closed, which for an empty list is at once.
    static void Show(std::vector<AwardItem> awards, Action onFinished = {});

    void Describe(Fields& fields) override;
    void ShowPanel() override;

    Action OnPlayFin;

private:
    void OnCreate() override;
    void ShowOne();

    Ref<SceneObject> m_Bg;
    Ref<Sprite> m_ItemIcon;
    Ref<Label> m_ItemNum;
    Ref<ClipPlayer> mTweenScale;
    std::vector<AwardItem> mAwards;
    std::size_t mShowIndex = 0;
};

} // namespace vexa
