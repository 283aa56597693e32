/*
 * Runs the time chest from its first chance to appear to the last box of its claim.
 * RefreshTimeChest drives it: it loads the stored chests once, lets Process move them on, saves
 * them and announces a claim still going on. Between refreshes, level results raise the chance and
 * CountDown closes a chest whose time is up. The chests are stored in Prefs, while the claim is
 * kept through GlobalData and can outlast the won chest, which the first opened box uses up. Views
 * follow the Show, Finish and Close notices, so state has to be set before each notice goes out.
 */
#include "events/timechest/Activity_TimeChest.h"

#include <algorithm>

#include "config/TableManager.h"
#include "config/TypeExtend.h"
#include "config/rows/EventRows.h"
#include "data/GameRecord.h"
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
    // Each value enters once per unit of weight: "3:5,5:3" makes five tickets of 3 and three of 5,
    // so 3 is drawn 5 times in 8. A negative weight counts as 0.
    std::vector<int> tickets;
    for (const auto& entry : text::Split(weights, ',')) {
        const std::vector<int> pair = TypeExtend::SplitInts(entry, ':');
        tickets.insert(tickets.end(), std::max(pair.at(1), 0), pair.at(0));
    }
    return tickets.at(Random::Range(0, int(tickets.size())));
}

/// Chances count in whole percents.
bool Happens(float chance) {
    // A draw of 0.254 rounds to 0.25 and so passes a chance of 0.25. The test for a chance above 0
    // is needed because a small draw rounds to 0, which a chance of 0 would pass.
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

std::vector<int> DrawBoxCoins(const std::string& boxDate) {
    std::vector<int> coins;
    for (const std::string& item : text::Split(boxDate, ',')) {
        const std::vector<std::string> countAndRange = text::Split(item, ':');
        const std::vector<std::string> range =
            countAndRange.size() == 2 ? text::Split(countAndRange[1], '-') : std::vector<std::string>{};
        const auto count = countAndRange.size() == 2 ? text::ParseInt(countAndRange[0]) : std::nullopt;
        const auto least = range.size() == 2 ? text::ParseInt(range[0]) : std::nullopt;
        const auto most = range.size() == 2 ? text::ParseInt(range[1]) : std::nullopt;
        if (!count || !least || !most || *least > *most || *count < 0) {
            Log::Error("The time chest's prize \"{}\" is not count:least-most", item);
            continue;
        }
        // "2:10-20,1:50-50" gives two coins drawn from 10 to 20 and one of 50. The + 1 lets the
        // upper bound itself come up.
        for (int i = 0; i < *count; ++i)
            coins.push_back(*least == *most ? *least : Random::Range(*least, *most + 1));
    }
    return coins;
}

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
    // Close works on mCurrent, which is null until the first refresh has loaded it.
    if (mCurrent)
        Close();
    UIManager::Instance().subject.Unregister(mUIObserver);
}

void Activity_TimeChest::RefreshTimeChest() {
    Attempt([this] {
        // A failed Load leaves mCurrent null, so the next refresh tries again.
        if (!mCurrent && !Load())
            return;
        Process();
        Save();
        // This comes last because Process may have shown a new chest while an older claim is
        // unfinished; the claim's notice then has the final word.
        AnnounceClaim();
    });
}

void Activity_TimeChest::RefreshRemainTime() {
    if (mCurrent && mCurrent->isShow && !mCurrent->CatchUp())
        Close();
}

bool Activity_TimeChest::IfChestFinished() const {
    // The first opened box clears mFinished, but the claim goes on, so both have to be asked.
    return mFinished != nullptr || GlobalData::TimeChestClaim().has_value();
}

void Activity_TimeChest::OpenTimeChest() {
    if (!mFinished)
        return;
    // The Ids are compared, not the pointers: after a restart the two are separate objects, and
    // mCurrent may already be the chest of a later band. Close clears mFinished, so this must come
    // before it.
    if (mCurrent->Id == mFinished->Id)
        mCurrent->hasOpened = true;
    Close();
    Save();
    RefreshTimeChest();
}

const TimeChestClaim* Activity_TimeChest::Claim() {
    if (!GlobalData::TimeChestClaim() && mFinished) {
        const auto* row = TableManager::GetRecord<Record_TimeChest>(std::to_string(mFinished->Id));
        std::vector<int> coins = row ? DrawBoxCoins(row->BoxDate) : std::vector<int>{};
        TimeChestClaim claim{.chest = mFinished->Id, .keys = kClaimKeys};
        for (int i = 0; i < kClaimBoxes; ++i) {
            // Prizes are drawn without being put back. With fewer prizes than boxes, say 7 for 9,
            // the last two boxes hold 0.
            if (coins.empty()) {
                claim.boxes.push_back(0);
                continue;
            }
            const auto drawn = coins.begin() + Random::Range(0, int(coins.size()));
            claim.boxes.push_back(*drawn);
            coins.erase(drawn);
        }
        GlobalData::SetTimeChestClaim(std::move(claim));
    }
    const auto& claim = GlobalData::TimeChestClaim();
    return claim ? &*claim : nullptr;
}

bool Activity_TimeChest::OpenBox(int position) {
    const TimeChestClaim* stored = Claim();
    if (!stored || stored->keys <= 0 || position < 0 || position >= int(stored->boxes.size()) ||
        std::ranges::find(stored->opened, position) != stored->opened.end())
        return false;
    TimeChestClaim claim = *stored;
    --claim.keys;
    claim.opened.push_back(position);
    // Both values are read before the claim is moved away below.
    const int coins = claim.boxes[position];
    const int chest = claim.chest;
    // The box, its coins and the claim's keys change in one frame, so they reach the disk together.
    GlobalData::SetTimeChestClaim(std::move(claim));
    if (coins > 0) {
        GlobalData::AddCoin(coins);
        GlobalData::SynCoin(coins);
    }
    // True for the first box only: OpenTimeChest clears mFinished. The Id is checked since a chest
    // of a later band may have been won while this claim was open.
    if (mFinished && mFinished->Id == chest)
        OpenTimeChest();
    return true;
}

void Activity_TimeChest::GiveKeys() {
    const auto& stored = GlobalData::TimeChestClaim();
    // Keys never add up beyond one set. With 9 boxes and 3 keys a set, two grants are enough to
    // open everything.
    if (!stored || stored->keys > 0 || stored->opened.size() >= stored->boxes.size())
        return;
    TimeChestClaim claim = *stored;
    claim.keys = kClaimKeys;
    GlobalData::SetTimeChestClaim(std::move(claim));
}

void Activity_TimeChest::EndClaim() {
    if (!GlobalData::TimeChestClaim())
        return;
    GlobalData::SetTimeChestClaim(std::nullopt);
    // Another won chest is still waiting, so no close notice goes out.
    if (mFinished)
        return;
    GlobalData::Instance().subject.Notify(DataEvt::CloseTimeChest);
    RefreshTimeChest();
}

void Activity_TimeChest::AnnounceClaim() const {
    // With mFinished set, Process has already sent this notice through Finish.
    if (!mFinished && GlobalData::TimeChestClaim())
        GlobalData::Instance().subject.Notify(DataEvt::FinishTimeChest);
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
    // The chance had begun to grow before the restart, so the level results have to be bound
    // again.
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
    // Needs rows in rising order of InitLevel. With InitLevels 10, 30 and 50 and a player at level
    // 35, the search ends on the row of 30. If no row fits, mBand stays as it was.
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
        // A chest that ran out falls through, so it can be replaced by a new band's chest or drawn
        // again in this same pass.
        Close();
    }
    if (mCurrent->Id != TypeExtend::ToInt(mBand->ID))
        mCurrent = NewChest(*mBand);
    // A won chest that waits to be claimed holds back the next one.
    if (!mCurrent->hasOpened && !mFinished)
        DrawForChest();
}

void Activity_TimeChest::StartChanceIfDue() {
    // With InitLevel 30 and TriggerLevel 5 the chance starts at level 35. A showRate of 0 means
    // that it has not started yet.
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
    // The level alone is not enough: a new chest has targetLevel 0, which the player's level would
    // already meet.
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
    // Only a new chest gets a target and a fresh countdown; one already running keeps both. At
    // level 40 a draw of 3 sets the target to 43.
    if (mShowAppearEffect) {
        mCurrent->targetLevel = GlobalData::CurrentLevel() + DrawWeighted(mBand->TargetLevelWeight);
        mCurrent->Start(mBand->RemainTime, std::int64_t(mBand->RemainTime) * kMillisecondsPerSecond);
        mCurrent->isShow = true;
    }
    TimeManager::Instance().RegistCountDown({this, &Activity_TimeChest::CountDown});
    // The chance has done its work once the chest is out, so level results no longer raise it.
    mUIObserver.UnbindEvt(UIEvt::ClearAll, {this, &Activity_TimeChest::OnLevelWon});
    mUIObserver.UnbindEvt(UIEvt::GameOver, {this, &Activity_TimeChest::OnLevelLost});
    GlobalData::Instance().subject.Notify(DataEvt::ShowTimeChest);
}

void Activity_TimeChest::Finish() {
    // When a won chest is already waiting, only the notice is repeated, which brings the icon back
    // after a restart.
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
