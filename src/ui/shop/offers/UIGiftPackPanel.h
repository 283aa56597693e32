#pragma once

#include "events/ActivityIcon.h"
#include "ui/core/UIDockedView.h"

namespace vexa {

class Grid;
class Label;
class Sprite;
struct Record_Gift;

/// A gift pack on sale, opened with its stage text. The small screen sells stages 1 and 2, the large one 3 and 4;
/// they differ only in their layout and number of slots.
class UIGiftPackBase : public UIDockedView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;
    /// Fills the screen with the pack of that stage.
    void ShowStage(const std::string& stage);
    bool IsBought() const { return mBought; }
    /// What buying a pack does besides its award: the record and the event move on to the next stage. Also for an
    /// order that the store delivers at a later start, with no screen; other products do nothing.
    static void OnDelivered(const std::string& productConfigId);

protected:
    explicit UIGiftPackBase(int slots) : mSlots(slots) {}

private:
    void OnCreate() override;
    void OnStart() override;
    std::optional<Vec2> DockPosition() const override { return LeftHomeIcon("GiftPack/GiftButton"); }
    void OnShowGift(const EventValues<DataEvt::ShowGift>& values);
    void ClickBuy();
    void BuySuccessed();

    Ref<SceneObject> m_price_slash;
    Ref<Label> m_oldLable;
    Ref<Label> m_Cost;
    Ref<Label> m_Flag;
    Ref<Label> m_LittleTitle;
    Ref<SceneObject> m_AwardDemo;
    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_BuySuccess;
    Ref<SceneObject> m_Time;
    Ref<Label> mTimeLabel;
    Ref<Grid> m_Table;
    Ref<Sprite> m_BallIcon;
    Ref<Label> mBallName;
    Ref<Sprite> mPackIcon;
    std::vector<Ref<Sprite>> m_Awards;
    std::vector<Ref<Label>> m_AwardNum;
    std::string mStage;
    int mSlots;
    bool isOpen = false;
    bool mBought = false;
};

class UIGiftPackSmallPanel final : public UIGiftPackBase {
public:
    UIGiftPackSmallPanel() : UIGiftPackBase(5) {}
};

class UIGiftPackPanel final : public UIGiftPackBase {
public:
    UIGiftPackPanel() : UIGiftPackBase(7) {}
};

/// The gift pack's icon on the home page, with the time left of the sale.
class UIGiftPackIcon final : public ActivityIcon {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void UpdateState() override;

    /// The sale screen of a stage: the small one below stage 3.
    static std::string_view ScreenOf(int stage);

private:
    void OnCreate() override;
    void OnShowGift(const EventValues<DataEvt::ShowGift>& values);
    void Click();

    Ref<SceneObject> mButton;
    Ref<Sprite> mIcon;
    Ref<Label> m_Time;
};

} // namespace vexa
