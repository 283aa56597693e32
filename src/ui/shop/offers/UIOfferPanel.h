#pragma once

#include "config/AwardItem.h"
#include "ui/core/UIDockedView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class Label;
struct DeviceTimer;
struct TimedOfferRow;

/// What the timed offers' screens share: the pack's contents, the price and the struck-out one, the discount, the time
/// left of the showing, and a purchase that leaves the screen open in its bought look.
class UIOfferPanel : public UIDockedView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void Destory() override;
    bool IsBought() const { return mBought; }

protected:
    /// The showing the screen was opened with, or none.
    virtual const DeviceTimer* Timer() const = 0;
    virtual bool IsRunning() const = 0;
    virtual const TimedOfferRow* Row() const = 0;
    /// Reads the argument; false when there is none to read.
    virtual bool TakeParam() = 0;
    virtual void FillSlots(const std::vector<AwardItem>& awards) = 0;
    /// Bookkeeping that must happen even if the screen has gone when the store answers.
    virtual Action Delivered() const = 0;

    void SetSlot(SceneObject& slot, const AwardItem& award) const;

    Ref<Grid> _awardsGrid;

private:
    void OnCreate() override;
    void FillPrice();
    void CountDown();
    void ClickBuy();
    void BuySuccessed();

    Ref<SceneObject> m_price_slash;
    Ref<Label> m_oldLable;
    Ref<SceneObject> _buyButton;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _buyFinishEffect;
    Ref<Label> _priceLable;
    Ref<Label> _timeLable;
    Ref<Label> _disCountLable;
    bool mCounting = false;
    bool mBought = false;
};

} // namespace vexa
