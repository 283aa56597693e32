/*
 * Runs the energy and the opening and closing of events whose levels cost energy. The user data
 * and the schedule arrive as separate notices, and whichever comes second lets Analyse join a
 * round; after that the tick regrows energy, joins, keeps or closes rounds. The energy itself
 * lives in the derived event's record: StoredEnergy hands out references into it, so changes must
 * be followed by a save, which CommitVit does together with the notice to the screens.
 */
#include "events/EnergyActivity.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/weekly/Activity_Weekly.h"
#include "platform/engine/Prefs.h"

namespace vexa {

// The first bad setting throws out of the constructor, so a half-read configuration never exists.
EnergyConfig::EnergyConfig(const char* mainKey)
    : maxVit(Setting(mainKey, UserDataKey::MaxVit)), vitNeedCoin(Setting(mainKey, UserDataKey::VitNeedCoin)),
      vitCool(Setting(mainKey, UserDataKey::VitCool)), levelLimit(Setting(mainKey, UserDataKey::LevelLimit)) {}

int EnergyConfig::Setting(const char* mainKey, const char* key) {
    if (const std::optional<int> value = GlobalData::GetUserInt(mainKey, key))
        return *value;
    throw std::invalid_argument(fmt::format("the setting {}/{} is missing or is no integer", mainKey, key));
}

EnergyActivity* EnergyActivity::OfMode(GameMode mode) {
    switch (mode) {
    case GameMode::StarCollect:
        return ActivityManager::GetActivity<Activity_StarCollect>();
    case GameMode::Weekly:
        return ActivityManager::GetActivity<Activity_Weekly>();
    case GameMode::ClearOneLife:
        return ActivityManager::GetActivity<Activity_ClearOneLife>();
    default:
        return nullptr;
    }
}

void EnergyActivity::Init() {
    Activity::Init();
    mActObserver.BindEvt(ActivityEvt::LoginDataCallBack, {this, &EnergyActivity::OnLoginData});
    mActObserver.BindEvt(ActivityEvt::ActivityDataCallBack, {this, &EnergyActivity::OnSchedule});
}

void EnergyActivity::Fin() {
    mActObserver.UnbindAll();
    mIsOpen = false;
    Activity::Fin();
}

// Notices do not pass through the manager's Attempt, so failures are caught here. If reading the
// settings throws, Analyse is skipped.
void EnergyActivity::OnLoginData() {
    mHasLoginData = true;
    Attempt([this] {
        ReadLoginData();
        Analyse();
    });
}

void EnergyActivity::OnSchedule() {
    mHasSchedule = true;
    Attempt([this] { Analyse(); });
}

// This does not check mIsOpen, so a repeated notice calls Join again for a round already open.
void EnergyActivity::Analyse() {
    if (!mHasLoginData || !mHasSchedule)
        return;
    if (const auto row = QualifyingRow())
        Join(*row);
}

std::optional<ActivityData> EnergyActivity::QualifyingRow() const {
    if (!mConfig || GlobalData::CurrentLevel() < mConfig->levelLimit)
        return std::nullopt;
    const std::vector<ActivityData> rows = LiveRows();
    // The row is copied out, because the list it came from ends with this function.
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void EnergyActivity::UpdateTime() {
    if (!mConfig || !IsScheduled())
        return;
    // Comes before the checks on the round, so energy also grows back while the event is closed.
    Regenerate();

    const auto row = QualifyingRow();
    if (!mIsOpen) {
        if (row)
            Join(*row);
        // Join may leave the event closed, so the flag decides whether the opening is announced.
        if (mIsOpen)
            OnActivityOpen(ActivityId());
    } else if (row && row->openNum == mRoundId) { // A machine that slept may wake up in a later round.
        OnRoundTick();
    } else {
        // A change of round also ends here: this tick closes the old round and a later one can
        // join the new.
        Fin();
        OnActivityClose(ActivityId());
    }
}

bool EnergyActivity::TakeAutoShow(const char* prefsKey, const std::optional<std::string>& roundId) {
    if (!roundId)
        return true;
    if (Prefs::GetString(prefsKey) == *roundId)
        return false;
    // Remembers only the latest round: the first call for round "7" answers true, the next one
    // false.
    Prefs::SetString(prefsKey, *roundId);
    return true;
}

bool EnergyActivity::EnoughVit() const {
    const auto energy = StoredEnergy();
    return energy && energy->vit > 0;
}

bool EnergyActivity::VitIsFull() const {
    const auto energy = StoredEnergy();
    // Without a round or settings the bar counts as full, which is what lets RecoverVit and
    // Regenerate dereference both after this one check.
    return !energy || !mConfig || energy->vit >= mConfig->maxVit;
}

std::string EnergyActivity::GetVitString() const {
    const auto energy = StoredEnergy();
    return energy && mConfig ? fmt::format("{}/{}", energy->vit, mConfig->maxVit) : "";
}

std::int64_t EnergyActivity::GetVitRemainTime() const {
    const auto energy = StoredEnergy();
    if (!energy || !mConfig)
        return -1;
    const std::int64_t elapsed = CommonTools::ServerNow() - energy->periodStart;
    return elapsed < 0 ? -1 : mConfig->vitCool * kMillisecondsPerMinute - elapsed;
}

void EnergyActivity::ReduceOneVit() {
    if (!EnoughVit() || !mConfig)
        return;
    const Energy energy = *StoredEnergy();
    // The clock starts when the bar stops being full. With a limit of 5, going from 6 to 5 leaves
    // it alone and going from 5 to 4 starts it.
    if (energy.vit == mConfig->maxVit)
        energy.periodStart = CommonTools::ServerNow();
    --energy.vit;
    CommitVit();
}

void EnergyActivity::BuyVit() {
    if (const auto energy = StoredEnergy()) {
        ++energy->vit;
        CommitVit();
    }
}

void EnergyActivity::RecoverVit(std::int64_t points) {
    if (VitIsFull())
        return;
    const Energy energy = *StoredEnergy();
    // The sum is capped in 64 bits before it is narrowed: 3 points plus 10 with a limit of 5 gives
    // 5.
    energy.vit = int(std::min<std::int64_t>(energy.vit + points, mConfig->maxVit));
    CommitVit();
}

// Needs the settings and a round's record in place, and leaves saving to the caller.
void EnergyActivity::FillEnergy() {
    const Energy energy = *StoredEnergy();
    energy.vit = mConfig->maxVit;
    energy.periodStart = CommonTools::ServerNow();
}

void EnergyActivity::Regenerate() {
    if (VitIsFull() || mConfig->vitCool <= 0)
        return;
    const Energy energy = *StoredEnergy();
    const std::int64_t period = mConfig->vitCool * kMillisecondsPerMinute;
    const std::int64_t points = (CommonTools::ServerNow() - energy.periodStart) / period;
    if (points < 1)
        return;
    // With 5 minutes a point and 12 elapsed, 2 points are due and the start moves by 10 minutes,
    // leaving 2. It moves before RecoverVit, which saves the record.
    energy.periodStart += points * period; // The part of a period that has already run is kept.
    RecoverVit(points);
}

void EnergyActivity::CommitVit() {
    SaveRound();
    GlobalData::Instance().subject.Notify(DataEvt::VitChange);
}

} // namespace vexa
