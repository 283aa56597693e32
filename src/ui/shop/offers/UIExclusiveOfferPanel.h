#pragma once

#include "ui/shop/offers/UIOfferPanel.h"

namespace vexa {

class Label;
struct ExclusiveOffer;
struct Record_ExclusiveOffer;
struct ResultData;

/// The help pack offered on the result screen after the same level has been lost three times.
class UIExclusiveOfferPanel final : public UIOfferPanel {
public:
    /// What buying the offer does besides its award: the offer counts as bought. Also for an order that the store
    /// delivers at a later start, with no screen; other products do nothing.
    static void OnDelivered(const std::string& productConfigId);

private:
    const DeviceTimer* Timer() const override;
    bool IsRunning() const override;
    const TimedOfferRow* Row() const override;
    bool TakeParam() override;
    void FillSlots(const std::vector<AwardItem>& awards) override;
    Action Delivered() const override;
    std::optional<Vec2> DockPosition() const override { return IconOn("UIPlayResultPanel", "ExclusiveofferIcon"); }

    const ExclusiveOffer* _exclusiveOffer = nullptr;
    const Record_ExclusiveOffer* _record = nullptr;
    std::vector<Ref<SceneObject>> mSlots;
};

/// On the result screen: the offer's countdown while it runs. It hands each result to the offer's rules and opens
/// the offer when one starts.
class UIExclusiveOfferIcon final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void RefreshExclusiveOffer(const ResultData& result);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow(const EventValues<DataEvt::ShowExclusiveOffer>& values);
    void OnClose();
    void CountDown();
    void Click();

    Ref<Label> _offerTimeLable;
    Ref<SceneObject> _exclusiveOfferObj;
    Ref<SceneObject> _offerIcon;
    bool mCounting = false;
};

} // namespace vexa
