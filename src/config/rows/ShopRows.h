#pragma once

#include "config/rows/RecordBasic.h"

namespace vexa {

/// One item of the shop.
struct Record_Shop : RecordBasic {
    std::string ProductConfigID;
    std::string AssetPath;
    std::string Icon;
    std::string Effect;
    std::string RewardEffect;
    std::string Flag; // badge
    std::string Award;
    float Cost = 0;      // shown when the store names no price
    std::string BuyType; // "rule/period"

    /// Whether the buy rule lets the item be bought: its period is one the shop knows.
    bool IsForSale() const;

    static const RowSchema& Schema();
};

/// A product of the store.
struct Record_Product : RecordBasic {
    std::string GP_ProductID; // its id in the store
    std::string IOS_ProductID;
    std::string Gain_bonus_Des; // bonus label, shown as it is
    int Show_Multiple = 0;      // the struck-out price is the real one times this
    int ProductType = 0;        // 0 bought once, 2 not asked of the store, 3 subscription
    bool FirstReport = false;   // its first purchase is reported to attribution
    std::string Award;
    int TrackType = 0; // its category in analytics

    static const RowSchema& Schema();
};

/// A gift pack.
struct Record_Gift : RecordBasic {
    std::string ProductConfigID;
    std::string AssetPath;
    std::string Icon;
    std::string Award;
    float Cost = 0;       // shown when the store names no price
    std::string LanText;  // subtitle
    std::string Discount; // bonus label, shown after a plus sign

    static const RowSchema& Schema();
};

/// What the offers that are open for a limited time have in common.
struct TimedOfferRow : RecordBasic {
    std::string ProductId;
    float RemainTime = 0; // seconds it stays open once shown
    std::string DisCount; // label, shown as it is
    float Price = 0;      // shown when the store names no price
    int OpenLevel = 0;
};

/// The offer made to a player who is stuck.
struct Record_ExclusiveOffer : TimedOfferRow {
    static const RowSchema& Schema();
};

/// The discounted pack of the home page.
struct Record_DiscountPackage : TimedOfferRow {
    static const RowSchema& Schema();
};

/// One item that a subscriber gets every day.
struct Record_SubScriptionDailyAward : RecordBasic {
    using Reader = class Table_SubScriptionDailyAward;

    std::string Award_ID;
    int Count = 0;
    std::string Sprite_name;

    static const RowSchema& Schema();
};

/// The reward for coming back after some hours away.
struct Record_BackAward : RecordBasic {
    int LiveTimeMin = 0; // hours, included
    int LiveTimeMax = 0; // hours, excluded
    int AddAward = 0;    // hours of extra balls
    std::string Award;

    static const RowSchema& Schema();
};

/// A bonus of the turntable and the lucky roulette.
struct Record_Buff : RecordBasic {
    int Count = 0;
    int Weights = 0;
    float Angel = 0; // the turntable's stopping angle in degrees
    std::string Text;

    static const RowSchema& Schema();
};

/// The texts of a lucky prop. The ID is its LuckyPropType.
struct Record_LuckyProp : RecordBasic {
    std::string Icon;
    std::string Title;
    std::string Dric; // description
    std::string Con;  // label in the battle screen

    static const RowSchema& Schema();
};

/// How often levels get a gift brick. There is one row, "GiftBarrier".
struct Record_GiftBarrier : RecordBasic {
    float ShowRate = 0; // chance from 0 to 1
    int RewardVideoLimit = 0;
    int OpenLevel = 0;

    static const RowSchema& Schema();
};

/// One bonus of the gift brick. The ID is the name of its GiftBarrierBuff.
struct Record_GiftBarrierPanel : RecordBasic {
    std::string SubTitle;
    std::string Description;
    int AddBallCounts = 0;

    static const RowSchema& Schema();
};

using Table_Shop = Table<Record_Shop>;
using Table_Product = Table<Record_Product>;
using Table_Gift = Table<Record_Gift>;
using Table_ExclusiveOffer = Table<Record_ExclusiveOffer>;
using Table_DiscountPackage = Table<Record_DiscountPackage>;
using Table_BackAward = Table<Record_BackAward>;
using Table_Buff = Table<Record_Buff>;
using Table_LuckyProp = Table<Record_LuckyProp>;
using Table_GiftBarrier = Table<Record_GiftBarrier>;
using Table_GiftBarrierPanel = Table<Record_GiftBarrierPanel>;

} // namespace vexa
