#pragma once

#include <memory>

#include "config/AwardItem.h"
#include "data/RewardRecords.h"
#include "ui/core/UIView.h"

namespace vexa {

class UIAwardShowType;
class VideoButton;

/// A reward that a video doubles. Opened with a `DoubleAwardData`, whose callback does the crediting.
class UIDoubleRewardPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void ShowItems();
    Routine Offer();
    void OnDoubled();
    void OnGet();
    Routine Collect();

    Ref<SceneObject> m_Bg;
    Ref<SceneObject> m_Heading;
    Ref<SceneObject> m_GetButton;
    Ref<VideoButton> m_DoubleButton;
    /// The mark of a doubled reward.
    Ref<SceneObject> m_ADBtn;
    /// Likenesses of the home page's coin counter and start button, for the items to fly into.
    Ref<SceneObject> m_Title;
    Ref<SceneObject> m_CoinBase;
    Ref<SceneObject> m_StartButton;
    Ref<SceneObject> m_ItemRoot;
    Ref<UIAwardShowType> m_ItemDemo;
    /// The place of a single item, then those of two, then those of three.
    std::vector<Ref<SceneObject>> m_PosList;

    std::vector<Ref<UIAwardShowType>> m_showItems;
    DoubleAwardData mDoubleAwardData;
    std::vector<AwardItem> mAwards;
    bool bClickDoubleFlag = false;
    bool mCollected = false;
    /// Whether the award has been taken, shared with the video's grant, which holds nothing else of this screen.
    std::shared_ptr<bool> mDoublePaid;
};

} // namespace vexa
