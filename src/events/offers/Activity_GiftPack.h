#pragma once

#include "events/ScheduledActivity.h"
#include "framework/events/DataEvt.h"

namespace vexa {

/// The terms of one stage of the gift pack. Times are in milliseconds; the screens sell from the Gift table.
struct ConfiGe_Gift {
    std::string ID; // the stage
    std::string ProductID;
    std::string Award;
    float Cost = 0;
    int min_level = 0;
    std::int64_t refreshTime = 0; // the wait before the sale, in every stage but the first
    std::int64_t showTime = 0;    // the length of the sale
    std::int64_t reShowTime = 0;  // a cycle lasts this plus showTime

    void Fields(JsonFields& field);
    bool IsReached() const;
};

/// The gift pack: four packs sold one after the other, each in a sale window that comes round again until it is
/// bought. It is open only during a window, whose end it announces every second with `DataEvt::ShowGift`. The sale
/// screens report a purchase with `DataEvt::GiftState`.
class Activity_GiftPack final : public ScheduledActivity {
public:
    static constexpr const char* kId = "giftpack";

    std::string ActivityId() const override { return kId; }
    void Init() override;
    void Fin() override;
    void UpdateTime() override;
    void DataChange() override;
    /// When the open sale window ends, in the server's milliseconds; 0 while none is open. The icon shows it from
    /// its first frame, before the next `DataEvt::ShowGift`.
    std::int64_t SaleEnd() const { return mIsOpen ? mSaleEnd : 0; }

private:
    void ChooseConfige(const std::vector<ConfiGe_Gift>& configs, const std::string& stage);
    void QueueSaleScreen(const std::string& stage);
    /// Opens or closes the pack by the place of this moment in its cycle.
    void GiftTimeChange();
    void SaveOpenGiftTime();
    static void StartCycleNow();
    void RequestStage(const char* reason);
    void OnStage(bool succeeded, const std::string& data, std::int64_t serverTime);
    void OnBought();
    void OnFirstPass();

    std::optional<ConfiGe_Gift> mCurrentConfige;
    /// The times of the window rule, kept from the last configuration in force: the wait, the sale, the rest.
    std::int64_t oneDay = 0;
    std::int64_t twoDay = 0;
    std::int64_t fourDay = 0;
    /// Whether the last analysis found a round for the player.
    bool mHasRow = false;
    std::int64_t mSaleEnd = 0;
    Observer<DataEvt> mObserver;
};

} // namespace vexa
