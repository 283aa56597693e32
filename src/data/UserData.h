/*
 * Holds the key-value pair for small per-player values and the strings that address it. A value is
 * reached by two names, the group and then the key within it, as ScheduledActivity does with
 * `activityData` and an event's own key. The strings are matched against stored data, so changing
 * one loses touch with the values already saved under it.
 */
#pragma once

#include <string>

#include "platform/base/JsonFields.h"

namespace vexa {

/// One of the small values that the backend keeps for a player outside the record. Every value is text.
struct UserData {
    std::string key;
    // Numbers are kept as text too and parsed on reading; EnergyConfig, for one, throws if its
    // text is no integer.
    std::string value;

    // These quoted names are the JSON names, so a member can be renamed without touching the data,
    // but the text here cannot.
    void Fields(JsonFields& field) { field("key", key)("value", value); }
};

/// The groups that user data is filed under.
struct UserMainKey {
    static constexpr const char* Video = "videos";
    static constexpr const char* Sign = "signInfo";
    // The text does not follow the constant's name exactly, here or in `disCounts`, so copy the
    // constant and never retype the string.
    static constexpr const char* ClassicsMode = "classicMode";
    static constexpr const char* Activity = "activityData";
    static constexpr const char* UserBaseInfo = "UserBaseInfo";
    static constexpr const char* StarCollectConfig = "starCollectConfig";
    static constexpr const char* WeeklyConfig = "weeklyConfig";
    static constexpr const char* ClearOneLifeConfig = "clearOneLifeConfig";
    static constexpr const char* AFData = "afData";
    static constexpr const char* PropDiscounts = "disCounts";
    static constexpr const char* Record = "records";
};

/// The keys within those groups.
struct UserDataKey {
    static constexpr const char* SignVideo = "signVideo";
    static constexpr const char* ShopVideo = "shopVideo";
    static constexpr const char* SignTimes = "signTimes";
    static constexpr const char* LastSignTime = "lastSignTime";
    static constexpr const char* IfSign = "IfSign";
    static constexpr const char* BestScore = "bestScore";
    static constexpr const char* GiftPackState = "giftPackState";
    static constexpr const char* OpenGiftTime = "openGiftTime";
    static constexpr const char* PigRankStep = "pigRankStep";
    static constexpr const char* PigCollectCoin = "pigCollectCoin";
    static constexpr const char* StarCollect = "starCollect";
    static constexpr const char* WeeklyInfo = "weeklyInfo";
    static constexpr const char* CreateTime = "createTime";
    // EnergyConfig reads this key and the next three together under one event's main key. The
    // group tells the events apart, so they share the key names.
    static constexpr const char* MaxVit = "maxVit";
    static constexpr const char* VitNeedCoin = "vitNeedCoin";
    static constexpr const char* VitCool = "vitCool";
    static constexpr const char* LevelLimit = "levelLimit";
    static constexpr const char* RerollCost = "rerollCost";
    static constexpr const char* ComboAddition = "comboAddition";
    static constexpr const char* LookRewardedVideoCount = "lookRewardedVideoCount";
    static constexpr const char* ThreeDiscounts = "threeDiscounts";
    static constexpr const char* ShootMergeBestScore = "shootMergeBestScore";
    static constexpr const char* PigBankNum = "pigBankNum";
    static constexpr const char* FreeBallTime = "FreeBallTime";
    static constexpr const char* FirstBuyRecord = "firstBuyRecord";
};

} // namespace vexa
