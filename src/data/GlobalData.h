#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "config/LanType.h"
#include "data/ActivityData.h"
#include "data/ConsumeWay.h"
#include "data/GameMode.h"
#include "data/GameRecord.h"
#include "data/PropId.h"
#include "data/UserData.h"
#include "framework/SubModule.h"
#include "framework/Subject.h"
#include "framework/events/DataEvt.h"
#include "platform/base/JsonFields.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// An entry of the action journal; see ActionRecords.h.
template <class T>
concept ABDataBase = requires(T action, JsonFields& field) {
    T::kKey;
    action.Fields(field);
};

/// Owns the player's data: the record, the settings, who is logged in, and the values cached from the backend.
///
/// Changes are announced on `subject` and journalled at once, and written at the end of the frame, with the journal and
/// the requests of `SendValue`, in one transaction of the account store. Before the first
/// login there is only an empty stand-by record, which is never saved. Pointers and references into the record's
/// lists last until that list next changes.
class GlobalData : public SubModule<GlobalData> {
public:
    Subject<DataEvt> subject;

    bool Init() override;
    bool IsInited() const override { return true; }
    void LateUpdate() override;

    // The record as a whole.

    /// Takes the record from the account library, or makes a new player's. When the stored text is damaged, or comes
    /// from a newer version, it answers false and nothing is saved until a later load succeeds.
    static bool LoadData();
    /// What an account starts with when neither the account library nor the backend has a record: the copy in the
    /// key-value store if it is whole, else a new player's.
    static std::string InitialRecordText();
    /// Some of the player's data was written by a newer version of the game, which this one would lose by saving.
    static bool IsFromNewerVersion() { return Instance().mIsFromNewerVersion; }
    static void NoteNewerVersion() { Instance().mIsFromNewerVersion = true; }
    static GameRecord CreatNewRecord();
    static bool HasRecord() { return Instance().mHasRecord; }
    static const GameRecord& Record() { return Instance().mRecord; }
    /// Makes a change and has it saved.
    static void SafeModifyValue(const std::function<void(GameRecord&)>& change) { change(Edit()); }

    /// Hears the backend's answer to a request: `data` is JSON text, `serverTime` in milliseconds.
    using ValueReply = Delegate<void(bool succeeded, const std::string& data, std::int64_t serverTime)>;

    /// The one way to tell the backend of something that carries value (a sign-in, a prize, progress in an event, a
    /// video watched, an order). Call it in the same frame as the change to the record that it goes with: at the end of
    /// the frame the record and the request commit together in one transaction of the account store, so a kill at any
    /// later moment keeps both or, before the end, neither. The request then waits in the outbox, is sent once logged
    /// in, in order, again after an outage or a start, until the backend answers, carrying a "requestId" of the
    /// device's own by which the backend answers a repeat as the first time. `onReply` hears a success in this run;
    /// after a start the endpoint's handler (NetworkManager::SetValueHandler) hears it. A refusal is reported as for
    /// any request, and the request is gone. Until the outbox is empty, the backend's user data is not fetched, so
    /// that its answer cannot take back a change still on its way.
    ///
    ///     GlobalData::AddCoin(reward);
    ///     HttpRequestSign request;
    ///     request.signIndex = day;
    ///     GlobalData::SendValue(ServerAPI::DoSign, request);
    template <class Request>
    static void SendValue(std::string_view endpoint, const Request& request) {
        PostValue(endpoint, ToJson(request), request.callback);
    }
    static void PostValue(std::string_view endpoint, Json body, ValueReply onReply = {});

    template <ABDataBase Action>
    static void SendAction(const Action& action) {
        Journal(
            Action::kKey, ToJson(action), !requires { Action::kNoSnapshot; });
    }

    // Coins.

    static int Coins() { return Record().coin; }
    /// Does not tell the backend: follow it with SynCoin, or send the reward's own action.
    static void AddCoin(int num);
    /// The caller checks the balance.
    static void ReduceCoin(int num, ConsumeWay way);
    static void SynCoin(int num);
    /// Charges a continue after a loss. The coins are owed back until the level's result is booked (SettleContinue);
    /// a login finds them still owed only when the level was cut short, by a kill or by a new login, and pays them back
    /// (RepayContinue).
    static void PayForContinue(int num, ConsumeWay way);
    static void SettleContinue();
    static void RepayContinue();
    /// The continue's discount has moved a step: for a continue whose coins are owed back, the backend is told when
    /// it is settled, and never if it is paid back.
    static void UseContinueDiscount();
    /// A rewarded video watched while the user data is not known yet; TakeUncountedVideos hands their number over.
    static void HoldUncountedVideo();
    static int TakeUncountedVideos();

    // Props and other items.

    static const PropItem* GetProp(std::string_view itemId);
    static const std::vector<PropItem>& AllProps() { return Record().propData; }
    static int PropCount(std::string_view itemId);
    static bool isHaveProp(std::string_view itemId) { return PropCount(itemId) > 0; }
    static void AddProp(const std::string& itemId, int num);
    /// Counts as a use even when none is owned, which is how props paid for with coins are counted.
    static void ReduceProp(const std::string& itemId, int num);
    /// Grants an item of a gift code.
    static void ActivityCodeProp(const std::string& itemId, int num);
    /// Grants the welcome items of the daily tasks.
    static void ReceiveProps();

    // Balls and brick-break effects. `bMsg` journals a purchase; rewards pass false.

    static const std::vector<std::string>& BallData() { return Record().ballData; }
    static bool isHasBall(std::string_view ID);
    static void AddBall(const std::string& itemId, bool bMsg);
    static const std::vector<std::string>& BrokenEffectDate() { return Record().effectsData; }
    static bool HasBrokenEffect(std::string_view id);
    static void AddBrickBrokenEffect(const std::string& id, bool bMsg);

    // Levels, counted from 1, and their stars.

    /// The next level to pass.
    static int CurrentLevel();
    static int Stars();
    /// How many levels have exactly that many stars.
    static int StarsNum(int num);
    static int GetLevelStar(int level);
    /// Keeps the result of a level if it is the first or the best. Levels beyond the next one are ignored.
    static void UpdateLevel(int level, int star, int score);
    /// Passes the next level with that many stars, as a gift code does. Like `CloseLevel`, it announces `LevelChange`,
    /// so that what shows the player's level and stars follows.
    static void OpenLevel(int star);
    /// Wipes all level progress.
    static void CloseLevel();

    // Achievements, shop counters and lifetime counters.

    static const AchiItem* GetAchiItem(std::string_view achiId);
    static void UpdateAchi(const std::string& achiId, int step);
    static const BuyItem* GetBuyData(std::string_view itemId);
    static void AddBuyData(const std::string& itemId, int times);
    /// How often a Product row was bought in the store.
    static int PayCount(std::string_view productId);
    static void AddPayProduct(const std::string& productId);

    static int BrickNum() { return Record().BrickNum; }
    static void SetBrickNum(int count) { Edit().BrickNum = count; }
    static int UsePropNum() { return Record().UsePropNum; }
    static void SetUsePropNum(int count) { Edit().UsePropNum = count; }
    static int BallShootNum() { return Record().BallShootNum; }
    static void SetBallShootNum(int count) { Edit().BallShootNum = count; }
    static int FirstPassNum() { return Record().FirstPassNum; }
    static void SetFirstPassNum(int count) { Edit().FirstPassNum = count; }

    // Single fields whose setters journal the change.

    static int StarAwardStep() { return Record().StarAwardStep; }
    static void SetStarAwardStep(int step);
    static int LevelChestStep() { return Record().LevelChestStep; }
    static void SetLevelChestStep(int step);
    /// Empty until the player has chosen one.
    static std::string NickName() { return Record().NickName.value_or(""); }
    static void SetNickName(const std::string& name);
    static std::string Avatar() { return Record().Avatar.value_or(""); }
    static void SetAvatar(const std::string& spriteName);
    static void SetSubscriptionGetAwardDay(std::int64_t day);
    static int PaySubscription() { return Record().paySubscription; }
    static void SetPaySubscription(int paid);
    static int EnterMaxLevel() { return Record().enterMaxLevel; }
    static void SetEnterMaxLevel(int level);
    static std::int64_t FirstPayWeekSubscriptionEndTime() { return Record().firstPayWeekSubscriptionEndTime; }
    static void SetFirstPayWeekSubscriptionEndTime(std::int64_t time);
    static const TaskList& TaskRecord() { return Record().task_list; }
    static void SetTaskRecord(const TaskList& tasks);

    // Progress in the live events, which may be null. They change it in place, set it again and journal it themselves.

    static std::shared_ptr<vexa::WeeklyItem> WeeklyItem() { return Record().weeklyData; }
    static void SetWeeklyItem(std::shared_ptr<vexa::WeeklyItem> item) { Edit().weeklyData = std::move(item); }
    static const std::optional<vexa::WeeklyRankPrize>& WeeklyRankPrize() { return Record().weeklyRankPrize; }
    static void SetWeeklyRankPrize(vexa::WeeklyRankPrize prize) { Edit().weeklyRankPrize = std::move(prize); }
    static const std::optional<vexa::GiftCodeReward>& GiftCodeReward() { return Record().giftCodeReward; }
    static void SetGiftCodeReward(std::optional<vexa::GiftCodeReward> reward) {
        Edit().giftCodeReward = std::move(reward);
    }
    static const std::optional<vexa::TimeChestClaim>& TimeChestClaim() { return Record().timeChestClaim; }
    static void SetTimeChestClaim(std::optional<vexa::TimeChestClaim> claim) {
        Edit().timeChestClaim = std::move(claim);
    }
    static std::shared_ptr<ClearOneLifeInfo> ClearOneLifeData() { return Record().clearOneLifeData; }
    static void SetClearOneLifeData(std::shared_ptr<ClearOneLifeInfo> info) {
        Edit().clearOneLifeData = std::move(info);
    }

    // Journal entries for grants that have already been applied.

    static void SendSignAction(int day);
    static void SendGiftAction(const std::string& productID, const std::string& ID);
    static void SendOfferAction(const std::string& productID, const std::string& ID);
    static void SendDiscountPackageAction(const std::string& productID, const std::string& ID);

    // Settings, which stay on this device.

    static bool SoundState() { return Instance().mSettings.sound; }
    static void SetSoundState(bool on) { EditSettings().sound = on; }
    static bool MusicState() { return Instance().mSettings.music; }
    static void SetMusicState(bool on) { EditSettings().music = on; }
    static LanType CurrentLan() { return Instance().mSettings.language; }
    static void SetCurrentLan(LanType language) { EditSettings().language = language; }
    static std::string CurrentBall() { return Instance().mSettings.ball; }
    static void SetCurrentBall(std::string id) { EditSettings().ball = std::move(id); }
    static std::string CurrentBrokenEffect() { return Instance().mSettings.brokenEffect; }
    static void SetCurrentBrokenEffect(std::string id) { EditSettings().brokenEffect = std::move(id); }
    static bool UseGoldLine() { return Instance().mSettings.goldLine; }
    static void SetUseGoldLine(bool on) { EditSettings().goldLine = on; }

    /// The text in the current language, or the key itself when there is no such text.
    static std::string LanguageFormat(const std::string& key);

    // This run only.

    static const std::string& UserName() { return Instance().mUserName; }
    static void SetUserName(std::string name) { Instance().mUserName = std::move(name); }
    static const std::string& UserId() { return Instance().mUserId; }
    static void SetUserId(std::string id) { Instance().mUserId = std::move(id); }
    static const std::string& UserToken() { return Instance().mUserToken; }
    static void SetUserToken(std::string token) { Instance().mUserToken = std::move(token); }
    static const std::string& SceneID() { return Instance().mSceneId; }
    static void SetSceneID(std::string id) { Instance().mSceneId = std::move(id); }
    static vexa::GameMode GameMode() { return Instance().mGameMode; }
    static void SetGameMode(vexa::GameMode mode) { Instance().mGameMode = mode; }
    static const GameInfo& GetGameInfo() { return Instance().mGameInfo; }
    static void SetGameInfo(GameSceneState scene, int currentLevel) { Instance().mGameInfo = {scene, currentLevel}; }

    // The backend's user data and event schedule, fetched after login and again each day.

    static std::optional<std::string> GetUserData(const std::string& mainKey, std::string_view key);
    /// None when the value is missing or is no integer.
    static std::optional<int> GetUserInt(const std::string& mainKey, std::string_view key);
    static void UpdateUserData(const std::string& mainKey, const UserData& value);
    static void UpdateUserData(const std::string& mainKey, const std::vector<UserData>& values);
    /// Forgets the backend's data, as a new day begins, but for what the day allows (the videos and the continue's
    /// discounts left): the new day can only refill those, so until its data comes they still hold at least, and what
    /// the player takes meanwhile is paid from them.
    static void ClearUserData();
    /// Whether a reply has brought the user data since it was last cleared.
    static bool IsHaveUserData() { return Instance().mHasUserData; }
    /// A reply has brought it.
    static void UserDataArrived() { Instance().mHasUserData = true; }

    static void SaveActivityData(const std::vector<ActivityData>& data);
    /// The rounds of one event; null when the schedule does not list it.
    static const std::vector<ActivityData>* GetActivityData(const std::string& activityId);
    static void ClearActivityData() { Instance().mActivityData.clear(); }
    static bool IsHaveActivityData() { return !Instance().mActivityData.empty(); }

    /// The best score of the merge mode.
    static int GetCombineScore();
    static void SaveCombineScore(int score);

private:
    friend class Singleton<GlobalData>;
    GlobalData() = default;

    struct Settings {
        bool sound = true;
        bool music = true;
        bool goldLine = false;
        LanType language = LanType::English;
        std::string ball = kDefaultBall;
        std::string brokenEffect = kDefaultBrokenEffect;
    };

    /// Each hands out its data for a change, and marks it for saving.
    static GameRecord& Edit();
    static Settings& EditSettings();

    static void Journal(const char* key, Json action, bool withSnapshot);
    /// The account library's record, or its copy in the key-value store when that has counted more changes.
    static std::string NewestRecordText();
    static void Announce(DataEvt event) { Instance().subject.Notify(event); }
    void SaveRecord();
    void SaveSettings();

    GameRecord mRecord;
    bool mHasRecord = false;
    bool mRecordDirty = false;
    bool mIsFromNewerVersion = false;
    Settings mSettings;
    bool mSettingsDirty = false;

    std::string mUserName;
    std::string mUserId;
    std::string mUserToken;
    std::string mSceneId;
    vexa::GameMode mGameMode = vexa::GameMode::Normal;
    GameInfo mGameInfo;

    std::map<std::string, std::vector<UserData>> mUserData;
    bool mHasUserData = false;
    std::map<std::string, std::vector<ActivityData>> mActivityData;
};

} // namespace vexa
