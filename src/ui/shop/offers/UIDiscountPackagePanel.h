#pragma once

#include <memory>

#include "events/DeviceTimer.h"
#include "ui/shop/offers/UIOfferPanel.h"

namespace vexa {

class Label;
struct Record_DiscountPackage;

/// The state of the discount package's showings, kept on the device. The icon, the home queue and the screen all
/// hold this one object.
struct DiscountPackage : DeviceTimer {
    std::string id;
    std::int64_t nextShowTime = 0; // server clock

    bool isShow = false;

    void Fields(JsonFields& field);
};

/// The discounted pack for a player who has bought before, but not for three days.
class UIDiscountPackagePanel final : public UIOfferPanel {
private:
    const DeviceTimer* Timer() const override { return _discountPackage.get(); }
    bool IsRunning() const override { return _discountPackage && _discountPackage->isShow; }
    const TimedOfferRow* Row() const override;
    bool TakeParam() override;
    void FillSlots(const std::vector<AwardItem>& awards) override;
    Action Delivered() const override;
    std::optional<Vec2> DockPosition() const override { return LeftHomeIcon("DiscountPackageIcon"); }
    void OnDocked() override;

    std::shared_ptr<DiscountPackage> _discountPackage;
    const Record_DiscountPackage* _record = nullptr;
    std::shared_ptr<bool> hasBuy = std::make_shared<bool>(false);
};

/// On the home page: the discount package's icon and its time left, and the rule of when a showing starts.
class UIDiscountPackageIcon final : public UIViewSon {
public:
    static constexpr std::int64_t kPauseMillis = 259'200'000;

    void Describe(Fields& fields) override;
    void Refresh() override;
    /// The one state, loaded from the store on the first refresh.
    static std::shared_ptr<DiscountPackage> State();
    /// Ends the running showing as bought, and saves that in the same frame as the order is counted, so that a game
    /// killed before the screen closes does not offer the package again.
    static void EndShowing();
    /// An order of that product that no screen waited for, as one interrupted by a kill, has been delivered: when it
    /// is the package, the showing ends and the icon hides.
    static void OnDeliveredLater(const std::string& productConfigId);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Check(const Record_DiscountPackage& row);
    bool ShowTest(DiscountPackage& state) const;
    void ShowStep(const Record_DiscountPackage& row);
    void CountDown();
    void CloseStep();
    void OnBought();
    void Click();

    Ref<SceneObject> _packageObj;
    Ref<Label> _packageTimeLable;
    Ref<SceneObject> _packageIcon;
    bool mCounting = false;
};

} // namespace vexa
