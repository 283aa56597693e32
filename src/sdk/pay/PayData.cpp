/*
 * Builds purchase requests from config rows: each row constructor picks the field that names a
 * Product row and delegates to the first one, which turns that id into the store's.
 */
#include "sdk/pay/PayData.h"

#include "config/CommonTools.h"
#include "config/rows/ShopRows.h"

namespace vexa {

PayData::PayData(std::string_view configId, std::vector<AwardItem> awards, Action callback)
    : mProductId(CommonTools::GetProductID(configId)), mAwards(std::move(awards)), mCallBack(std::move(callback)) {}

PayData::PayData(const Record_Shop& item, std::vector<AwardItem> awards, Action callback)
    : PayData(item.ProductConfigID, std::move(awards), std::move(callback)) {}

PayData::PayData(const Record_Gift& pack, std::vector<AwardItem> awards, Action callback)
    : PayData(pack.ProductConfigID, std::move(awards), std::move(callback)) {}

// Despite its name, ProductId is used here as a Product row's id and still gets converted; a store
// id goes through SetData instead.
PayData::PayData(const Record_ExclusiveOffer& offer, std::vector<AwardItem> awards, Action callback)
    : PayData(offer.ProductId, std::move(awards), std::move(callback)) {}

PayData::PayData(const Record_DiscountPackage& package, std::vector<AwardItem> awards, Action callback)
    : PayData(package.ProductId, std::move(awards), std::move(callback)) {}

} // namespace vexa
