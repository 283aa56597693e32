/*
 * Binds the columns of the shop, offer and bonus tables to their row members, and decides whether
 * a shop item can be bought. Each Schema() creates its schema once and returns the same object
 * from then on. Two offer tables share one column list through TimedOfferColumns(). A Column keeps
 * its name and target table as string views, so these must be literals or other text that outlives
 * the schema.
 */
#include "config/rows/ShopRows.h"

#include "config/rows/RowSchema.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Looks only at the second part of BuyType: "2/30" gives the period "30" and passes, while "2/14"
// fails. The rule before the slash plays no part in the result.
bool Record_Shop::IsForSale() const {
    const std::vector<std::string> parts = text::Split(BuyType, '/');
    // Periods are compared as text, not as numbers, so "07" does not match "7". A new period has
    // to be added here, and the array size with it.
    constexpr std::array<std::string_view, 5> kPeriods{"0", "1", "7", "30", "365"};
    // The size test must come first, because a BuyType without a slash has no parts[1] to read.
    // Such an item is not for sale.
    return parts.size() >= 2 && std::ranges::find(kPeriods, parts[1]) != kPeriods.end();
}

const RowSchema& Record_Shop::Schema() {
    using Row = Record_Shop;
    // BuyType is Plain, so the schema itself does not limit its periods; IsForSale() does that
    // when it is asked.
    static const RowSchema schema{"Shop",
                                  {
                                      {"ProductConfigID", &Row::ProductConfigID, Content::Id, "Table_Product"},
                                      {"AssetPath", &Row::AssetPath, Content::Template},
                                      {"Icon", &Row::Icon},
                                      {"Effect", &Row::Effect, Content::Template},
                                      {"RewardEffect", &Row::RewardEffect, Content::Template},
                                      {"Flag", &Row::Flag, Content::TextKey},
                                      {"Award", &Row::Award, Content::Award},
                                      {"Cost", &Row::Cost},
                                      {"BuyType", &Row::BuyType},
                                  }};
    return schema;
}

const RowSchema& Record_Product::Schema() {
    using Row = Record_Product;
    // Gain_bonus_Des is Plain and not a TextKey because the label is shown as written and is not
    // looked up in Table_Language.
    static const RowSchema schema{"Product",
                                  {
                                      {"GP_ProductID", &Row::GP_ProductID},
                                      {"IOS_ProductID", &Row::IOS_ProductID},
                                      {"Gain_bonus_Des", &Row::Gain_bonus_Des},
                                      {"Show_Multiple", &Row::Show_Multiple},
                                      {"ProductType", &Row::ProductType},
                                      {"FirstReport", &Row::FirstReport},
                                      {"Award", &Row::Award, Content::Award},
                                      {"TrackType", &Row::TrackType},
                                  }};
    return schema;
}

const RowSchema& Record_Gift::Schema() {
    using Row = Record_Gift;
    // Two kinds of text meet here: LanText is a key into Table_Language, while Discount holds the
    // label itself.
    static const RowSchema schema{"Gift",
                                  {
                                      {"ProductConfigID", &Row::ProductConfigID, Content::Id, "Table_Product"},
                                      {"AssetPath", &Row::AssetPath},
                                      {"Icon", &Row::Icon, Content::Sprite},
                                      {"Award", &Row::Award, Content::Award},
                                      {"Cost", &Row::Cost},
                                      {"LanText", &Row::LanText, Content::TextKey},
                                      {"Discount", &Row::Discount},
                                  }};
    return schema;
}

// The members belong to TimedOfferRow, the common base of both offer rows, so the same member
// pointers fit either type. Adding, removing or renaming a column here changes both tables at
// once. Each call makes a new vector, and RowSchema copies the columns out of it, so the temporary
// may go away after construction.
static std::vector<Column> TimedOfferColumns() {
    return {
        {"ProductId", &TimedOfferRow::ProductId, Content::Id, "Table_Product"},
        {"RemainTime", &TimedOfferRow::RemainTime},
        {"DisCount", &TimedOfferRow::DisCount},
        {"Price", &TimedOfferRow::Price},
        {"OpenLevel", &TimedOfferRow::OpenLevel},
    };
}

const RowSchema& Record_ExclusiveOffer::Schema() {
    // The shared columns are passed as the table's own because the offer adds none. An offer that
    // gains a column of its own would pass that as the second argument and these as the third.
    static const RowSchema schema("ExclusiveOffer", TimedOfferColumns());
    return schema;
}

const RowSchema& Record_DiscountPackage::Schema() {
    static const RowSchema schema("DiscountPackage", TimedOfferColumns());
    return schema;
}

const RowSchema& Record_SubScriptionDailyAward::Schema() {
    using Row = Record_SubScriptionDailyAward;
    // Award_ID and Count together make one reward, as in Record_DailyTask, so a subscriber's
    // several items take several rows.
    static const RowSchema schema{"SubScriptionDailyAward",
                                  {
                                      {"Award_ID", &Row::Award_ID, Content::Id, "Table_Prop"},
                                      {"Count", &Row::Count},
                                      {"Sprite_name", &Row::Sprite_name, Content::Sprite},
                                  }};
    return schema;
}

const RowSchema& Record_BackAward::Schema() {
    using Row = Record_BackAward;
    // The lower bound is included and the upper one is not, so neighbouring rows can share a
    // number: with rows of 2 to 4 and 4 to 8 hours, exactly 4 hours falls in the second.
    static const RowSchema schema{"BackAward",
                                  {
                                      {"LiveTimeMin", &Row::LiveTimeMin},
                                      {"LiveTimeMax", &Row::LiveTimeMax},
                                      {"AddAward", &Row::AddAward},
                                      {"Award", &Row::Award, Content::Award},
                                  }};
    return schema;
}

const RowSchema& Record_Buff::Schema() {
    using Row = Record_Buff;
    // Angel is a float member and Weights an int; the column remembers which, and Holds() can ask
    // for it.
    static const RowSchema schema{"Buff",
                                  {
                                      {"Count", &Row::Count},
                                      {"Weights", &Row::Weights},
                                      {"Angel", &Row::Angel},
                                      {"Text", &Row::Text, Content::TextKey},
                                  }};
    return schema;
}

const RowSchema& Record_LuckyProp::Schema() {
    using Row = Record_LuckyProp;
    // Three of the columns are keys into Table_Language, so their cells hold row IDs and not the
    // words that the player reads.
    static const RowSchema schema{"LuckyProp",
                                  {
                                      {"Icon", &Row::Icon},
                                      {"Title", &Row::Title, Content::TextKey},
                                      {"Dric", &Row::Dric, Content::TextKey},
                                      {"Con", &Row::Con, Content::TextKey},
                                  }};
    return schema;
}

const RowSchema& Record_GiftBarrier::Schema() {
    using Row = Record_GiftBarrier;
    // ShowRate is a fraction, so a cell of 0.25 means one level in four on average, and 25 would
    // be out of range.
    static const RowSchema schema{"GiftBarrier",
                                  {
                                      {"ShowRate", &Row::ShowRate},
                                      {"RewardVideoLimit", &Row::RewardVideoLimit},
                                      {"OpenLevel", &Row::OpenLevel},
                                  }};
    return schema;
}

const RowSchema& Record_GiftBarrierPanel::Schema() {
    using Row = Record_GiftBarrierPanel;
    static const RowSchema schema{"GiftBarrierPanel",
                                  {
                                      {"SubTitle", &Row::SubTitle, Content::TextKey},
                                      {"Description", &Row::Description, Content::TextKey},
                                      {"AddBallCounts", &Row::AddBallCounts},
                                  }};
    return schema;
}

} // namespace vexa
