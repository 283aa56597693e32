#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/AwardItem.h"
#include "platform/engine/Delegate.h"

namespace vexa {

struct Record_DiscountPackage;
struct Record_ExclusiveOffer;
struct Record_Gift;
struct Record_Shop;

/// The subscriptions. Each number is the id of its Product row.
enum class SubScriptionType { None = 23, Week, Month, Year };

inline std::string ConfigIdOf(SubScriptionType type) {
    return std::to_string(static_cast<int>(type));
}

/// A request to buy something. On success the awards are credited, even if the callback's owner is gone by then, and
/// the callback runs. A subscription credits no awards.
struct PayData {
    /// `configId` names a Product row.
    PayData(std::string_view configId, std::vector<AwardItem> awards, Action callback);
    PayData(const Record_Shop& item, std::vector<AwardItem> awards, Action callback);
    PayData(const Record_Gift& pack, std::vector<AwardItem> awards, Action callback);
    PayData(const Record_ExclusiveOffer& offer, std::vector<AwardItem> awards, Action callback);
    PayData(const Record_DiscountPackage& package, std::vector<AwardItem> awards, Action callback);

    /// Names the product by its id in the store.
    void SetData(std::string storeId, std::vector<AwardItem> awards, Action callback) {
        mProductId = std::move(storeId);
        mAwards = std::move(awards);
        mCallBack = std::move(callback);
    }

    std::string mProductId; // its id in the store
    std::vector<AwardItem> mAwards;
    Action mCallBack;
};

} // namespace vexa
