#include "events/timechest/Activity_TimeChest.h"

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// Draws from "4", or from values and their weights: "3:5,5:3".
int DrawWeighted(std::string_view weights) {
    if (weights.find(',') == std::string_view::npos)
        return TypeExtend::ToInt(weights);
    std::vector<int> tickets;
    for (const auto& entry : text::Split(weights, ',')) {
        const std::vector<int> pair = TypeExtend::SplitInts(entry, ':');
        tickets.insert(tickets.end(), std::max(pair.at(1), 0), pair.at(0));
    }
    return tickets.at(Random::Range(0, int(tickets.size())));
}

/// Chances count in whole percents.
bool Happens(float chance) {
    return chance > 0 && chance >= std::round(Random::Value() * 100) / 100;
}

std::shared_ptr<TimeChest> StoredChest(const char* prefsKey) {
    const std::string stored = Prefs::GetString(prefsKey);
    return stored.empty() ? nullptr : FromJsonText<std::shared_ptr<TimeChest>>(stored);
}

std::shared_ptr<TimeChest> NewChest(const Record_TimeChest& band) {
    auto chest = std::make_shared<TimeChest>();
    chest->Id = TypeExtend::ToInt(band.ID);
    return chest;
}

} // namespace

void TimeChest::Fields(JsonFields& field) {
    field("Id", Id)("closeTime", closeTime)("remainTime", remainTime)("targetLevel", targetLevel);
    field("showRate", showRate)("isShow", isShow)("hasOpened", hasOpened);
}

void Activity_TimeChest::Init() {
    mIsOpen = true;
    UIManager::Instance().subject.Register(mUIObserver);
}

void Activity_TimeChest::Fin() {
    Activity::Fin();
    if (mCurrent)
        Close();
    UIManager::Instance().subject.Unregister(mUIObserver);
}

void Activity_TimeChest::RefreshTimeChest() {
    Attempt([this] {
        if (!mCurrent && !Load())
            return;
        Process();
        Save();
    });
}

void Activity_TimeChest::RefreshRemainTime() {
    if (mCurrent && mCurrent->isShow && !mCurrent->CatchUp())
        Close();
}

void Activity_TimeChest::OpenTimeChest() {
    if (!mFinished)
        return;
    if (mCurrent->Id == mFinished->Id)
        mCurrent->hasOpened = true;
    Close();
    Save();
    RefreshTimeChest();
}

bool Activity_TimeChest::Load() {
    const auto current = StoredChest(PlayerKey::CurrentTimeChest);
    const auto finished = StoredChest(PlayerKey::FinishedTimeChest);
    if (current)
        mBand = TableManager::GetRecord<Record_TimeChest>(current->Id);
    else
        FindBand(0);
    if (!mBand) {
        Log::Error("获取限时宝箱数据失败");
        return false;
    }

    mCurrent = current ? current : NewChest(*mBand);
    mFinished = finished;
    if (!mCurrent->isShow && mCurrent->showRate > 0 && !mCurrent->hasOpened)
        BindResults();
    return true;
}

void Activity_TimeChest::Save() const {
    Prefs::SetString(PlayerKey::FinishedTimeChest, mFinished ? ToJsonText(*mFinished) : "");
    Prefs::SetString(PlayerKey::CurrentTimeChest, ToJsonText(*mCurrent));
}

void Activity_TimeChest::FindBand(int fromPosition) {
    const auto& bands = TableManager::Rows<Record_TimeChest>();
    for (size_t i = fromPosition; i < bands.size() && bands[i]->InitLevel <= GlobalData::CurrentLevel(); ++i)
        mBand = bands[i];
}

void Activity_TimeChest::Process() {
    FindBand(mCurrent->Id);
    if (mFinished)
        Finish();
    StartChanceIfDue();

    if (mCurrent->isShow) {
        if (mCurrent->CatchUp())
            return IsTargetReached() ? Finish() : Show();
        Close();
    }
    if (mCurrent->Id != TypeExtend::ToInt(mBand->ID))
        mCurrent = NewChest(*mBand);
    if (!mCurrent->hasOpened && !mFinished)
        DrawForChest();
}

void Activity_TimeChest::StartChanceIfDue() {
    const bool isDue = mCurrent->showRate == 0 && GlobalData::CurrentLevel() >= mBand->InitLevel + mBand->TriggerLevel;
    if (isDue)
        BindResults();
    AddChance(isDue ? mBand->InitRate : 0);
}

void Activity_TimeChest::DrawForChest() {
    if (Happens(mCurrent->showRate) && !IsTargetReached())
        Show();
    else if (Happens(mCurrent->showRate) && IsTargetReached())
        Finish();
}

bool Activity_TimeChest::IsTargetReached() const {
    return GlobalData::CurrentLevel() >= mCurrent->targetLevel && mCurrent->remainTime > 0;
}

void Activity_TimeChest::BindResults() {
    mUIObserver.BindEvt(UIEvt::ClearAll, {this, &Activity_TimeChest::OnLevelWon});
    mUIObserver.BindEvt(UIEvt::GameOver, {this, &Activity_TimeChest::OnLevelLost});
}

void Activity_TimeChest::OnLevelWon() {
    AddChance(mBand->PassRate);
}

void Activity_TimeChest::OnLevelLost() {
    AddChance(mBand->UnPassRate);
}

void Activity_TimeChest::AddChance(float chance) {
    mCurrent->showRate = std::min(mCurrent->showRate + chance, 1.f);
}

void Activity_TimeChest::Show() {
    mShowAppearEffect = !mCurrent->isShow;
    if (mShowAppearEffect) {
        mCurrent->targetLevel = GlobalData::CurrentLevel() + DrawWeighted(mBand->TargetLevelWeight);
        mCurrent->Start(mBand->RemainTime, std::int64_t(mBand->RemainTime) * kMillisecondsPerSecond);
        mCurrent->isShow = true;
    }
    TimeManager::Instance().RegistCountDown({this, &Activity_TimeChest::CountDown});
    mUIObserver.UnbindEvt(UIEvt::ClearAll, {this, &Activity_TimeChest::OnLevelWon});
    mUIObserver.UnbindEvt(UIEvt::GameOver, {this, &Activity_TimeChest::OnLevelLost});
    GlobalData::Instance().subject.Notify(DataEvt::ShowTimeChest);
}

void Activity_TimeChest::Finish() {
    if (!mFinished) {
        mFinished = mCurrent;
        mCurrent->isShow = false;
    }
    TimeManager::Instance().UnRegistCountDown({this, &Activity_TimeChest::CountDown});
    GlobalData::Instance().subject.Notify(DataEvt::FinishTimeChest);
}

void Activity_TimeChest::Close() {
    mFinished.reset();
    mCurrent->isShow = false;
    TimeManager::Instance().UnRegistCountDown({this, &Activity_TimeChest::CountDown});
    GlobalData::Instance().subject.Notify(DataEvt::CloseTimeChest);
}

void Activity_TimeChest::CountDown() {
    if (mCurrent->Tick())
        return;
    Close();
    Save();
}

} // namespace vexa
