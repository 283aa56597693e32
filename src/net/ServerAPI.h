#pragma once

namespace vexa {

/// The names of the backend's endpoints, and the fixed values that some request bodies carry.
struct ServerAPI {
    static constexpr const char* DoLogin = "doLogin";
    static constexpr const char* Activity = "activityData";
    static constexpr const char* GetUnixTime = "GetUnixTime";
    static constexpr const char* DoSign = "doSign";
    static constexpr const char* DoVideo = "doVideo";
    static constexpr const char* SubThrDiscount = "doThreeDiscounts";
    static constexpr const char* Rate = "saveEvaluation";
    static constexpr const char* HadRate = "hadSaveEvluation";
    static constexpr const char* ActivityCode = "activityCode";
    static constexpr const char* ClassicsScore = "saveClassicBestScore";
    static constexpr const char* saveSchedules = "saveSchedules";
    static constexpr const char* saveRewardedVideo = "saveRewardedVideo";
    static constexpr const char* PayOrderID = "savePayOrderID";
    static constexpr const char* GiftStateParameter = "giftStateParameter";
    static constexpr const char* SaveGiftTimePram = "saveGiftTimePram";
    static constexpr const char* SavePigRank = "savePigRankData";
    static constexpr const char* StarCollect = "saveUserStarCollect";
    static constexpr const char* weeklyInfo = "saveUserWeeklyInfo";
    static constexpr const char* GetRobotInfo = "getRobotInfo";
    static constexpr const char* GetRankNumber = "getRankNumber";

    // Never sent.
    static constexpr const char* SignInfo = "signInfo";
    static constexpr const char* PigBankStartNum = "pigBankStartNum";
    static constexpr const char* FirstBuyRecord = "saveFirstBuyRecord";
    static constexpr const char* saveLimitChest = "saveLimitChest";

    // Values of body fields.
    static constexpr const char* SignVideo = "signVideo";
    static constexpr const char* ShopVideo = "shopVideo";
    static constexpr const char* SubThrVideo = "subthrVideo";
    static constexpr const char* CurGiftState = "curGiftState";
    static constexpr const char* BuyGiftState = "buyGiftState";
    static constexpr const char* OpenGiftTime = "openGiftTime";
    static constexpr const char* Platform = "Android";
};

} // namespace vexa
