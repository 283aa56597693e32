/*
 * Gives each stored value one constant, so that the code that writes it and the code that reads it
 * cannot drift apart in spelling. The constants are grouped by the kind of value: integers,
 * floats, then texts. The constant itself does not carry the kind, so a caller has to take it from
 * the group and use the same one for reading and writing. A new key needs a text that no other
 * entry has, or two settings would overwrite each other.
 */
#pragma once

/// The names under which settings and small feature states are kept in Prefs. They are on players' disks, so their
/// spelling must never change.
namespace vexa::PlayerKey {

// Integers
inline constexpr const char* Sound = "sound";
inline constexpr const char* Music = "music";
inline constexpr const char* Curlan = "curlan";
inline constexpr const char* LevelPassStar = "LevelPassStar";
// A separate entry from LastSignTimes, which is kept as a float.
inline constexpr const char* SignTimes = "SignTimes";
inline constexpr const char* UseGoldLine = "UseGoldLine";
inline constexpr const char* SelectLevel = "SelectLevel";
inline constexpr const char* PigBankMaxShowDay = "PigBankMaxShowDay";
inline constexpr const char* PigBankHomeShowDay = "PigBankHomeShowDay";
inline constexpr const char* ClearOneLifeShowRed = "ClearOneLifeShowRed";
inline constexpr const char* ClearOneLifeMaxLevel = "ClearOneLifeMaxLevel";
// The flag marks what is still owed, so it goes from 1 to 0 and not the other way.
inline constexpr const char* ClearOneLifeHelpDue = "ClearOneLifeHelpDue"; // 1 until the first round's help was shown
inline constexpr const char* WeeklyShowRed = "WeeklyShowRed";
inline constexpr const char* WeeklyLevelCount = "WeeklyLevelCount";
inline constexpr const char* WeeklyComboCount = "WeeklyComboCount";
inline constexpr const char* WeeklyAllEnterCount = "WeeklyAllEnterCount";
inline constexpr const char* SubscriptionShowDay = "SubscriptionShowDay";
inline constexpr const char* ModeRedAlreadyShow = "ModeRedAlreadyShow";
inline constexpr const char* CombineScore = "CombineScore";
inline constexpr const char* Bufftype = "Bufftype";
inline constexpr const char* AutoRanomBuffType = "AutoRanomBuffType";
// The stored text differs from the constant in "Vedio". Changing it to match would leave the saved
// count behind under the old key.
inline constexpr const char* CurrentBuffLookVideoCount = "CurrentBuffLookVedioCount";
inline constexpr const char* LuckyPropTimes = "LuckyPropTimes";
inline constexpr const char* LuckyPropType = "LuckyPropType";
inline constexpr const char* TurnTableType = "TurnTableType";
inline constexpr const char* SubThrUseOnce = "SubThrUseOnce";
inline constexpr const char* ThreeLineOffChange = "ThreeLineOffChange";
// An integer, while SubThrFirstTime with the same prefix is a float.
inline constexpr const char* SubThrTimes = "SubThrTimes";
inline constexpr const char* GBPlayVideoCounts = "GBPlayVideoCounts";
inline constexpr const char* PreWarPropGuideFlag = "PreWarPropGuideFlag";
inline constexpr const char* GiftPackPop = "giftPackPop";
// The text has no prefix to tie it to a feature, so "step" is taken for every other user of Prefs.
inline constexpr const char* GiftPackStep = "step";

// Floats
inline constexpr const char* LastSignTimes = "LastSignTimes";
// A 32-bit float holds whole numbers exactly only up to 16,777,216. Seconds counted from 1970
// would be rounded to steps of 128, so such a time does not belong in this group.
inline constexpr const char* GameRunTime = "GameRunTime";
inline constexpr const char* GiftTimeChange = "GiftTimeChange";
inline constexpr const char* UseThreeLineTime = "UseThreeLineTime";
inline constexpr const char* SubThrFirstTime = "SubThrFirstTime";
inline constexpr const char* LastOutTimes = "LastOutTimes";
inline constexpr const char* lastFaileTime = "lastFaileTime";
inline constexpr const char* GBPlayVideoTime = "GBPlayVideoTime";

// Texts
inline constexpr const char* Curball = "curball";
// The text is shorter than the constant: look for "curEffect" in saved data.
inline constexpr const char* CurBrokenEffect = "curEffect";
inline constexpr const char* OpenBalls = "OpenBalls";
// Belongs to the texts although its name sounds like a number.
inline constexpr const char* TodayCoin = "todayCoin";
// This id and the others below are kept as texts, unlike the levels and counts of the same
// features above.
inline constexpr const char* StarCollectAutoShowID = "StarCollectAutoShowID";
inline constexpr const char* ClearOneLifeAutoShowID = "ClearOneLifeAutoShowID";
inline constexpr const char* WeeklyAutoShowID = "WeeklyAutoShowID";
inline constexpr const char* WeeklyRandomIds = "WeeklyRandomIds";
inline constexpr const char* WeeklyCurrentLevelID = "WeeklyCurrentLevelID";
inline constexpr const char* WeeklyLastRankAwadeID = "WeeklyLastRankAwadeID";
// The three phases are separate entries, so writing one leaves the other two as they were.
inline constexpr const char* ClearOneLifePhaseOne = "ClearOneLifePhaseOne";
inline constexpr const char* ClearOneLifePhaseTwo = "ClearOneLifePhaseTwo";
inline constexpr const char* ClearOneLifePhaseThree = "ClearOneLifePhaseThree";
inline constexpr const char* FirstGetLuckyProp = "FirstGetLuckyProp";
inline constexpr const char* LastLoginDays = "LastLoginDays";
// A time kept as text, unlike those among the floats, so the two kinds cannot share reading code.
inline constexpr const char* FirstLogonTime = "FirstLogonTime";
inline constexpr const char* CurrentTimeChest = "CurrentTimeChest";
inline constexpr const char* FinishedTimeChest = "FinishedTimeChest";
inline constexpr const char* AddBallCloseTime = "AddBallCloseTime";
inline constexpr const char* ExclusiveOffer = "ExclusiveOffer";
inline constexpr const char* DiscountPackage = "DiscountPackage";
inline constexpr const char* TryUseBallByRewardAD = "TryUseBallByRewardAD";
inline constexpr const char* TryBrickBrokenEffect = "TryBrickBrokenEffect";

} // namespace vexa::PlayerKey
