/*
 * Exercises the player's record: its stored JSON format, when it is saved, and how changes to
 * coins, levels, props and balls are journalled. Changes go through GlobalData's static methods,
 * which alter the record in memory at once; the save follows in the next frame, so tests call
 * RunFrames before they look in Prefs. GlobalDataTest starts with a loaded player, while
 * SettingsTest adds the module itself to control what happens before a record exists.
 */
#include "data/GlobalData.h"

#include <cstdint>
#include <vector>

#include "data/ConsumeWay.h"
#include "platform/engine/Device.h"
#include "platform/engine/Prefs.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

using GlobalDataTest = PlayerTest;
using SettingsTest = FrameworkTest;

TEST_F(GlobalDataTest, ANewRecordHasTheStoredFormat) {
    // The whole text is compared, so field names, their order and the null defaults are all fixed
    // here. Adding or moving a field of GameRecord means changing this string as well.
    EXPECT_EQ(
        ToJsonText(GlobalData::Record()),
        R"({"coin":0,"starData":[],"getLevelChestData":[],"propData":[{"propId":"1003","ownNum":2},)"
        R"({"propId":"1005","ownNum":2},{"propId":"1006","ownNum":2},{"propId":"1004","ownNum":2},)"
        R"({"propId":"1002","ownNum":1},{"propId":"3004","ownNum":2},{"propId":"3005","ownNum":2}],)"
        R"("buyData":[],"ballData":["2001"],"effectsData":["5001"],"achiData":[],)"
        R"("weeklyData":{"ID":null,"grade":0,"gemCount":0,"openChest":null},)"
        R"("clearOneLifeData":{"ID":null,"vit":0,"vitCoolEndTime":0,"openChest":null,"phase":0,"level_index":0},)"
        R"("PayProducts":[],"task_list":[],"enterMaxLevel":0,"paySubscription":0,)"
        R"("firstPayWeekSubscriptionEndTime":0,"SubscriptionGetAwardDay":0,"LastPayTime":0,"CreateTime":null,)"
        R"("BrickNum":0,"UsePropNum":0,"BallShootNum":0,"FirstPassNum":0,"StarAwardStep":1,"LevelChestStep":1,)"
        R"("NickName":null,"Avatar":null,"weeklyRankPrize":null,"returnAwardAbsence":null,"giftCodeReward":null,"continueOwed":null,"videosUncounted":null,"continueDiscounts":null,)"
        R"("continueDiscountTimes":null,"timeChestClaim":null})");
}

TEST(GameRecordTest, AnOldOrOddRecordReadsWithDefaults) {
    // A null list reads as empty, a null entry inside a list is dropped and an unknown key is
    // ignored. LevelChestStep is absent from the text and keeps its default of 1.
    const auto record = FromJsonText<GameRecord>(R"({"coin":7,"propData":null,"task_list":[null],"unknown":1})");
    EXPECT_EQ(record.coin, 7);
    EXPECT_EQ(record.LevelChestStep, 1);
    EXPECT_TRUE(record.propData.empty());
    EXPECT_TRUE(record.task_list.empty());
}

TEST_F(GlobalDataTest, TheRecordIsSavedAfterAFrameThatChangedItAndNoOther) {
    GlobalData::AddCoin(5);
    GlobalData::AddCoin(6);
    EXPECT_FALSE(Prefs::HasKey("vexa_Record"));
    RunFrames();
    EXPECT_EQ(FromJsonText<GameRecord>(Prefs::GetString("vexa_Record")).coin, 11);

    // With the key deleted, a frame that saved without a change would bring it back.
    Prefs::DeleteKey("vexa_Record");
    RunFrames();
    EXPECT_FALSE(Prefs::HasKey("vexa_Record"));
}

TEST_F(SettingsTest, NothingIsSavedBeforeARecordIsLoaded) {
    AddModule(GlobalData::Instance());
    GlobalData::SetBrickNum(3);
    // A save at this point would put a nearly blank record over the one in storage, which has not
    // been read yet.
    RunFrames();
    EXPECT_FALSE(Prefs::HasKey("vexa_Record"));
}

TEST_F(SettingsTest, AFirstStartTakesTheDevicesLanguageAndALaterOneTheStoredSettings) {
    Device::Current().locale = "id_ID";
    AddModule(GlobalData::Instance());
    EXPECT_EQ(Prefs::GetInt("curlan"), static_cast<int>(LanType::Bahasaindonesia));
    GlobalData::SetCurrentBall("2003");
    RunFrames();
    EXPECT_EQ(Prefs::GetString("curball"), "2003");

    Device::Current().locale = "fr_FR";
    Prefs::SetInt("sound", 2);
    // Running Init again plays the part of a later start. The stored language now wins over the
    // device's fr_FR, and the stored 2 reads as sound off.
    GlobalData::Instance().Init();
    EXPECT_EQ(GlobalData::CurrentLan(), LanType::Bahasaindonesia);
    EXPECT_FALSE(GlobalData::SoundState());
    EXPECT_TRUE(GlobalData::MusicState());
}

TEST_F(GlobalDataTest, ActionsCarryTheirOwnFieldsAndThenTheSnapshotAfterTheChange) {
    GlobalData::SafeModifyValue([](GameRecord& record) { record.propData = {{"1003", 1}}; });
    GlobalData::AddCoin(120);
    GlobalData::ReduceCoin(50, ConsumeWay::Boom);
    GlobalData::SetNickName("Ada");

    // Spending is journalled under addCoin with a negative diffCount. The coin field is the
    // balance after the change, 120 - 50 = 70.
    EXPECT_EQ(Bodies("action", "addCoin"), R"({"diffCount":-50,"coin":70,"items":[{"propId":"1003","ownNum":1}]})");
    EXPECT_EQ(Bodies("action", "avatarAndNickName"), R"({"avatar":null,"nickName":"Ada","coin":0,"items":null})");
}

TEST_F(GlobalDataTest, OnlyBetterResultsCountAndOnlyTheGainIsJournalled) {
    std::string heard;
    Observer<DataEvt> observer;
    observer.BindEvt(DataEvt::LevelChange, [&] { heard += "change "; });
    observer.BindEvtN(DataEvt::LevelFirstPass, [&](const EventArgs& args) {
        heard += fmt::format("first{}:{} ", args.Get<int>(0), args.Get<int>(1));
    });
    GlobalData::Instance().subject.Register(observer);
    // The observer is already registered here, yet heard gains nothing from this call: ReachLevel
    // fills the record without raising these events.
    ReachLevel(7);

    for (const int stars : {1, 3, 2})
        GlobalData::UpdateLevel(7, stars, 0);

    // One star is a first pass, announced before the change itself. Three stars improve on it and
    // raise a change only; two stars are worse and raise nothing.
    EXPECT_EQ(heard, "first7:1 change change ");
    EXPECT_EQ(GlobalData::GetLevelStar(7), 3);
    EXPECT_EQ(GlobalData::FirstPassNum(), 1);
    const std::vector<TraceEvent> actions = Traced("action");
    ASSERT_EQ(actions.size(), 2u);
    // The journal counts levels from zero, so level 7 appears as 6. The star field is the gain, 3
    // - 1 = 2, not the new total.
    EXPECT_EQ(actions[1].body["level"], Json(6));
    EXPECT_EQ(actions[1].body["star"], Json(2));
}

TEST_F(GlobalDataTest, StarsAreNeverBookedOnAnotherLevel) {
    ReachLevel(3);
    // With levels 1 and 2 passed, only level 3 could be added next. Level 4 would leave a gap in
    // starData, and -1 and 0 are no levels, so the list stays as it was.
    for (const int level : {-1, 0, 4})
        GlobalData::UpdateLevel(level, 2, 0);
    EXPECT_EQ(GlobalData::Record().starData, (std::vector{3, 3}));
    EXPECT_EQ(GlobalData::GetLevelStar(0), 0);
}

TEST_F(GlobalDataTest, ALevelWithoutStarsIsReachedButNotPassed) {
    GlobalData::UpdateLevel(1, 0, 0);
    EXPECT_EQ(GlobalData::CurrentLevel(), 1);
    GlobalData::UpdateLevel(1, 2, 0);
    EXPECT_EQ(GlobalData::CurrentLevel(), 2);
    // The pass came on a second try, after a result without stars, so it does not count as a first
    // pass.
    EXPECT_EQ(GlobalData::FirstPassNum(), 0);
}

TEST_F(GlobalDataTest, AContinuePaidBackLeavesNothingOfItsStepsForTheNextContinue) {
    GlobalData::AddCoin(200);
    GlobalData::PayForContinue(100, ConsumeWay::None);
    GlobalData::UseContinueDiscount();
    GlobalData::RepayContinue();
    EXPECT_FALSE(GlobalData::Record().continueDiscounts);
    EXPECT_FALSE(GlobalData::Record().continueDiscountTimes);

    GlobalData::PayForContinue(100, ConsumeWay::None);
    GlobalData::UseContinueDiscount();
    // The count is 1 and not 2 because RepayContinue cleared the step of the first continue along
    // with its time.
    EXPECT_EQ(GlobalData::Record().continueDiscounts, 1);
    EXPECT_EQ(GlobalData::Record().continueDiscountTimes.value_or(std::vector<std::int64_t>{}).size(), 1U);
}

TEST_F(GlobalDataTest, UsingAPropThatIsNotOwnedCountsButTakesNothing) {
    // Taking away more than the player has stops at 0 instead of going negative.
    GlobalData::AddProp(PropId::Boom, -5);
    GlobalData::ReduceProp(PropId::Boom, 1);
    GlobalData::ReduceProp(PropId::Shield, 1);

    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), 0);
    EXPECT_EQ(GlobalData::PropCount(PropId::Shield), 1);
    // Both uses are counted, but only the Shield was owned, so it alone lost one and was
    // journalled.
    EXPECT_EQ(GlobalData::UsePropNum(), 2);
    EXPECT_EQ(Names("action"), "useItem");
}

TEST_F(GlobalDataTest, AGiftCodeSwitchesTheGoldenAimOnAndOff) {
    GlobalData::ActivityCodeProp(PropId::GoldenAim, 3);
    // This prop is a switch rather than a stock: a positive amount such as 3 sets the count to 1,
    // and -1 turns it off.
    EXPECT_EQ(GlobalData::PropCount(PropId::GoldenAim), 1);
    EXPECT_TRUE(GlobalData::UseGoldLine());
    GlobalData::ActivityCodeProp(PropId::GoldenAim, -1);
    EXPECT_FALSE(GlobalData::UseGoldLine());
}

TEST_F(GlobalDataTest, ABallIsOwnedAndJournalledOnceButMarkedAsNewEachTime) {
    GlobalData::AddBall("2002", true);
    GlobalData::AddBall("2002", true);
    EXPECT_EQ(GlobalData::BallData(), (std::vector<std::string>{"2001", "2002"}));
    EXPECT_EQ(Names("action"), "buyBall");
    // The list of new balls takes the ID on each call, even though the ball itself is owned only
    // once.
    EXPECT_EQ(Prefs::GetString("OpenBalls"), "2002,2002");
}

TEST_F(GlobalDataTest, AKeyThatAReplyRepeatsReadsAsItsFirstUntilAnUpdateReplacesEveryOne) {
    GlobalData::UpdateUserData("videos", std::vector<UserData>{{"shopVideo", "3"}, {"shopVideo", "5"}});
    EXPECT_EQ(GlobalData::GetUserData("videos", "shopVideo"), "3");
    GlobalData::UpdateUserData("videos", UserData{"shopVideo", "4"});
    // An update that merely appended its entry would still read as 3 here, since the first match
    // is the one returned.
    EXPECT_EQ(GlobalData::GetUserData("videos", "shopVideo"), "4");
    GlobalData::UpdateUserData("videos", UserData{"signVideo", "1"});
    EXPECT_EQ(GlobalData::GetUserData("videos", "shopVideo"), "4");
    EXPECT_EQ(GlobalData::GetUserData("videos", "signVideo"), "1");
}

TEST_F(GlobalDataTest, TheBestMergeScoreFallsBackToTheDevicesCopy) {
    GlobalData::SaveCombineScore(40);
    EXPECT_EQ(Bodies("request", "saveSchedules"), R"({"key":"shootMergeBestScore","value":"40"})");

    GlobalData::UpdateUserData("records",
                               std::vector<UserData>{{"shootMergeBestScore", "1"}, {"shootMergeBestScore", "90"}});
    // Of the repeated entries the better score counts, 90, whereas GetUserData would return the
    // first, 1.
    EXPECT_EQ(GlobalData::GetCombineScore(), 90);
    GlobalData::UpdateUserData("records", UserData{"shootMergeBestScore", "many"});
    // The update replaced both entries with text that is no number, so the 40 kept by
    // SaveCombineScore is used.
    EXPECT_EQ(GlobalData::GetCombineScore(), 40);
}

} // namespace
} // namespace vexa
