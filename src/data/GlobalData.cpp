#include "data/GlobalData.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/KeyedList.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "net/bindings/AbLoginNative.h"
#include "net/bindings/AbNative.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/bridges/VorkaNativeUtil.h"

namespace vexa {
namespace {

/// A copy of the record in the key-value store, read when the account library has lost its own or holds an older one.
constexpr const char* kRecordMirrorKey = "vexa_Record";
/// The account library's count of changes of the record when the copy was made.
constexpr const char* kRecordMirrorRevisionKey = "vexa_RecordRevision";

/// Members that this version of the record does not have, as a newer version writes. An object that is empty by
/// default has members of any name.
bool HasUnknownMembers(const Json& value, const Json& known) {
    if (!value.IsObject() || !known.IsObject() || known.Members().empty())
        return false;
    return std::ranges::any_of(value.Members(), [&](const auto& member) {
        const Json* knownMember = known.Find(member.first);
        return !knownMember || HasUnknownMembers(member.second, *knownMember);
    });
}

bool IsRecordOfANewerVersion(const std::string& text) {
    static const Json kKnown = Json::Parse(ToJsonText(GameRecord()));
    try {
        return HasUnknownMembers(Json::Parse(text), kKnown);
    } catch (const JsonError&) {
        return false;
    }
}

/// The record's form with an entry in each list of objects, so that entries can be checked as well.
const Json& RecordForm() {
    static const Json kForm = [] {
        GameRecord form;
        form.starData = {0};
        form.propData = {PropItem()};
        form.buyData = {BuyItem()};
        form.achiData = {AchiItem()};
        form.PayProducts = {PayProductItem()};
        return ToJson(form);
    }();
    return kForm;
}

/// A member that the game knows as a number, a flag, a list or an object and that holds something else, as text for a
/// number. The backend refuses such a record, though the game's reader would take a number from the text.
bool HasMistypedMembers(const Json& value, const Json& form) {
    if (value.IsNull() || form.IsNull())
        return false;
    if (form.IsNumber())
        return !value.IsNumber();
    if (form.IsBool())
        return !value.IsBool();
    if (form.IsArray())
        return !value.IsArray() || (!form.Items().empty() && std::ranges::any_of(value.Items(), [&](const Json& item) {
            return HasMistypedMembers(item, form.Items().front());
        }));
    if (!form.IsObject())
        return false;
    if (!value.IsObject())
        return true;
    return std::ranges::any_of(value.Members(), [&](const auto& member) {
        const Json* known = form.Find(member.first);
        return known && HasMistypedMembers(member.second, *known);
    });
}

bool IsMistyped(const std::string& text) {
    try {
        return HasMistypedMembers(Json::Parse(text), RecordForm());
    } catch (const JsonError&) {
        return false;
    }
}

bool ReadSwitch(const char* key, bool fallback) {
    return Prefs::GetInt(key, fallback) == 1;
}

bool IsWholeRecord(const std::string& text) {
    try {
        return !text.empty() && FromJsonText<std::optional<GameRecord>>(text).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool GlobalData::Init() {
    mSettings.sound = ReadSwitch(PlayerKey::Sound, mSettings.sound);
    mSettings.music = ReadSwitch(PlayerKey::Music, mSettings.music);
    mSettings.goldLine = ReadSwitch(PlayerKey::UseGoldLine, mSettings.goldLine);
    mSettings.ball = Prefs::GetString(PlayerKey::Curball, mSettings.ball);
    mSettings.brokenEffect = Prefs::GetString(PlayerKey::CurBrokenEffect, mSettings.brokenEffect);
    if (Prefs::HasKey(PlayerKey::Curlan)) {
        mSettings.language = static_cast<LanType>(Prefs::GetInt(PlayerKey::Curlan));
    } else {
        SetCurrentLan(CommonTools::DefaultLan(VorkaNativeUtil::GetLanguage()));
        Prefs::SetInt(PlayerKey::Curlan, static_cast<int>(mSettings.language));
    }
    return true;
}

void GlobalData::LateUpdate() {
    if (std::exchange(mRecordDirty, false) && mHasRecord)
        SaveRecord();
    // The record, the journal and the outbox of this frame reach the disk together, before the frame is shown.
    AbNative::x9ab_commit();
    if (std::exchange(mSettingsDirty, false))
        SaveSettings();
}

void GlobalData::PostValue(std::string_view endpoint, Json body, ValueReply onReply) {
    NetworkManager::Instance().PostValue(endpoint, std::move(body), std::move(onReply));
}

void GlobalData::SaveRecord() {
    const std::string json = ToJsonText(mRecord);
    AbLoginNative::x9ablogin_saveStringRecord(json);
    Prefs::SetString(kRecordMirrorKey, json);
    Prefs::SetString(kRecordMirrorRevisionKey, std::to_string(AbLoginNative::x9ablogin_recordRevision()));
}

void GlobalData::SaveSettings() {
    Prefs::SetInt(PlayerKey::Sound, mSettings.sound);
    Prefs::SetInt(PlayerKey::Music, mSettings.music);
    Prefs::SetInt(PlayerKey::UseGoldLine, mSettings.goldLine);
    Prefs::SetInt(PlayerKey::Curlan, static_cast<int>(mSettings.language));
    Prefs::SetString(PlayerKey::Curball, mSettings.ball);
    Prefs::SetString(PlayerKey::CurBrokenEffect, mSettings.brokenEffect);
}

std::string GlobalData::NewestRecordText() {
    std::string stored = AbLoginNative::x9ablogin_loadStringRecord();
    const std::optional<std::int64_t> mirrorRevision = text::ParseInt64(Prefs::GetString(kRecordMirrorRevisionKey));
    if (stored.empty() || !mirrorRevision || *mirrorRevision <= AbLoginNative::x9ablogin_recordRevision())
        return stored;
    // The account library's last changes did not reach its disk, but their copy did: the newest copy wins.
    std::string mirror = Prefs::GetString(kRecordMirrorKey);
    if (mirror == stored || !IsWholeRecord(mirror))
        return stored;
    Log::Warning("the copy of the record in the key-value store is newer than the account library's: taking it");
    Instance().mRecordDirty = true;
    return mirror;
}

bool GlobalData::LoadData() {
    GlobalData& self = Instance();
    self.mRecordDirty = false;
    const std::string stored = NewestRecordText();
    if (IsRecordOfANewerVersion(stored))
        self.mIsFromNewerVersion = true;
    std::optional<GameRecord> record = self.mIsFromNewerVersion ? std::nullopt
                                       : stored.empty()         ? CreatNewRecord()
                                                                : CommonTools::Deserialization<GameRecord>(stored);

    const bool isMistyped = record && IsMistyped(stored);
    self.mHasRecord = record.has_value();
    self.mRecord = std::move(record).value_or(GameRecord());
    self.mRecordDirty = self.mRecordDirty && self.mHasRecord;
    // What the game can read but the backend would refuse is saved again in the game's own form, before it is synced.
    if (isMistyped) {
        Log::Warning("a member of the stored record had the wrong type: saving the record again in the game's form");
        self.SaveRecord();
    }
    return self.mHasRecord;
}

std::string GlobalData::InitialRecordText() {
    std::string mirror = Prefs::GetString(kRecordMirrorKey);
    if (IsRecordOfANewerVersion(mirror) || IsWholeRecord(mirror)) {
        Log::Warning(
            "neither the account library nor the backend has a record: taking the copy in the key-value store");
        return mirror;
    }
    return ToJsonText(CreatNewRecord());
}

GameRecord GlobalData::CreatNewRecord() {
    GameRecord record;
    record.ballData = {kDefaultBall};
    record.effectsData = {kDefaultBrokenEffect};
    record.propData = {{PropId::Boom, 2},     {PropId::Addball, 2},   {PropId::Shield, 2}, {PropId::SubOne, 2},
                       {PropId::Rollback, 1}, {PropId::DelayDrop, 2}, {PropId::Hammer, 2}};
    AnalyticsThinkingdata::Instance().TrackLogin();
    AnalyticsThinkingdata::Instance().SetUserPay(false);
    return record;
}

GameRecord& GlobalData::Edit() {
    GlobalData& self = Instance();
    self.mRecordDirty = true;
    return self.mRecord;
}

GlobalData::Settings& GlobalData::EditSettings() {
    GlobalData& self = Instance();
    self.mSettingsDirty = true;
    return self.mSettings;
}

void GlobalData::Journal(const char* key, Json action, bool withSnapshot) {
    try {
        action.Set("coin", withSnapshot ? Coins() : 0);
        action.Set("items", withSnapshot ? ToJson(AllProps()) : Json());
        AbNative::x9ab_httpAb(key, action.Dump());
    } catch (const std::exception& failure) {
        Log::Error("发送同步数据异常 {}", failure.what());
    }
}

std::string GlobalData::LanguageFormat(const std::string& key) {
    const auto* row = TableManager::GetRecord<Record_Language>(key);
    const int language = static_cast<int>(CurrentLan());
    if (!row || language < 0 || language >= kLanguageCount)
        return key;
    return row->Text(CurrentLan());
}

std::optional<std::string> GlobalData::GetUserData(const std::string& mainKey, std::string_view key) {
    const auto& groups = Instance().mUserData;
    const auto group = groups.find(mainKey);
    const UserData* entry = group == groups.end() ? nullptr : FindByKey(group->second, &UserData::key, key);
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::optional<int> GlobalData::GetUserInt(const std::string& mainKey, std::string_view key) {
    return text::ParseInt(GetUserData(mainKey, key).value_or(""));
}

void GlobalData::ClearUserData() {
    std::map<std::string, std::vector<UserData>>& groups = Instance().mUserData;
    std::erase_if(groups, [](const auto& group) {
        return group.first != UserMainKey::Video && group.first != UserMainKey::PropDiscounts;
    });
    Instance().mHasUserData = false;
}

void GlobalData::UpdateUserData(const std::string& mainKey, const UserData& value) {
    // A reply may list a key twice; the update stands for all of them.
    std::vector<UserData>& entries = Instance().mUserData[mainKey];
    bool replaced = false;
    for (UserData& entry : entries) {
        if (entry.key == value.key) {
            entry = value;
            replaced = true;
        }
    }
    if (!replaced)
        entries.push_back(value);
}

void GlobalData::UpdateUserData(const std::string& mainKey, const std::vector<UserData>& values) {
    // A group the cache does not hold yet is taken as the server lists it, repeated keys and all.
    if (auto& groups = Instance().mUserData; !groups.contains(mainKey)) {
        if (!values.empty())
            groups.emplace(mainKey, values);
        return;
    }
    for (const UserData& value : values)
        UpdateUserData(mainKey, value);
}

void GlobalData::SaveActivityData(const std::vector<ActivityData>& data) {
    ClearActivityData();
    for (const ActivityData& round : data)
        Instance().mActivityData[round.activityId].push_back(round);
}

const std::vector<ActivityData>* GlobalData::GetActivityData(const std::string& activityId) {
    const auto& schedule = Instance().mActivityData;
    const auto found = schedule.find(activityId);
    return found == schedule.end() ? nullptr : &found->second;
}

int GlobalData::GetCombineScore() {
    return GetUserInt(UserMainKey::Record, UserDataKey::ShootMergeBestScore)
        .value_or(Prefs::GetInt(PlayerKey::CombineScore));
}

void GlobalData::SaveCombineScore(int score) {
    const UserData best{UserDataKey::ShootMergeBestScore, std::to_string(score)};
    UpdateUserData(UserMainKey::Record, best);
    Prefs::SetInt(PlayerKey::CombineScore, score);

    HttpRequestRecord request;
    request.key = best.key;
    request.value = best.value;
    SendValue(ServerAPI::saveSchedules, request);
}

} // namespace vexa
