/*
 * Offers a timed deal to a player who keeps losing at the newest level. RefreshExclusiveOffer
 * takes a game's result, CountFailures keeps the tally for that level, and Check resumes a running
 * offer or starts a new one within the daily limits. Show registers the countdown, which runs
 * until the time is up or the deal is bought; both end in Close. The offer is kept in Prefs as
 * JSON and read back by Init.
 */
#include "events/offers/Activity_ExclusiveOffer.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "platform/engine/Prefs.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr const char* kOfferRow = "ExclusiveOffer";
constexpr int kFailuresForOffer = 3;
constexpr int kOffersPerDay = 2;

/// True only the first time that it is asked each day.
bool TakeNewDay() {
    const std::int64_t now = CommonTools::LocalNow();
    const auto last = std::int64_t(Prefs::GetFloat(PlayerKey::lastFaileTime));
    // Compares whole days, not elapsed time: a few minutes across a day boundary count as a new
    // day, while a clock set back does not.
    if (now / kMillisecondsPerDay <= last / kMillisecondsPerDay)
        return false;
    Prefs::SetFloat(PlayerKey::lastFaileTime, float(now));
    return true;
}

} // namespace

void ExclusiveOffer::Fields(JsonFields& field) {
    field("id", id)("isShow", isShow)("hasBought", hasBought);
    field("remainTime", remainTime)("closeTime", closeTime)("showCount", showCount);
}

void Activity_ExclusiveOffer::Init() {
    mRecord = TableManager::GetRecord<Record_ExclusiveOffer>(kOfferRow);
    // A stored offer wins over the table row, so its remaining time and daily count survive a
    // restart.
    if (const std::string stored = Prefs::GetString(PlayerKey::ExclusiveOffer); !stored.empty()) {
        mOffer = FromJsonText<vexa::ExclusiveOffer>(stored);
    } else if (mRecord) {
        mOffer.id = mRecord->ID;
        mOffer.remainTime = mRecord->RemainTime;
    }
    mIsOpen = true;

    Activity::Init();
    mActObserver.BindEvt(ActivityEvt::GameBegin, {this, [this] { mGameIsCounted = false; }});
    mDataObserver.BindEvt(DataEvt::BuyExclusiveOffer, {this, &Activity_ExclusiveOffer::OnBought});
    GlobalData::Instance().subject.Register(mDataObserver);
    mUIObserver.BindEvtN(UIEvt::PanelOpen, {this, &Activity_ExclusiveOffer::OnPanelOpen});
    UIManager::Instance().subject.Register(mUIObserver);
}

void Activity_ExclusiveOffer::Fin() {
    Activity::Fin();
    mDataObserver.UnbindAll();
}

void Activity_ExclusiveOffer::RefreshExclusiveOffer(const ResultData& result) {
    if (GlobalData::GameMode() != GameMode::Normal)
        return;
    if (!mRecord) {
        Log::Error("助力礼包数据记录未获取");
        return;
    }
    const int frontier = GlobalData::CurrentLevel();
    // Only the level the player has yet to pass counts; replays of earlier levels neither add
    // failures nor bring up an offer.
    if (frontier < mRecord->OpenLevel || result.currentLevel != frontier)
        return;
    if (!mIsOpen) {
        Log::Error("助力礼包数据为空");
        return;
    }
    // Only a loss counted now may start an offer: the result screen hands the same result in again on each focus.
    const bool isNewLoss = !result.bSuc && !mGameIsCounted;
    // isNewLoss has to be read before this call, because CountFailures sets mGameIsCounted.
    Check(CountFailures(result), isNewLoss);
    Save();
}

// The tally is stored under the bare level number. A win deletes it, and a result handed in again
// returns it unchanged.
int Activity_ExclusiveOffer::CountFailures(const ResultData& result) {
    const std::string counter = std::to_string(result.currentLevel);
    if (result.bSuc)
        Prefs::DeleteKey(counter);
    else if (!std::exchange(mGameIsCounted, true))
        Prefs::SetInt(counter, Prefs::GetInt(counter) + 1);
    return Prefs::GetInt(counter);
}

void Activity_ExclusiveOffer::Check(int failures, bool mayStart) {
    mOffer.isShow = mOffer.isShow && mOffer.CatchUp();
    // A running offer is shown again on any result. A new one needs a fresh loss, and the day is
    // checked last, so its limits are reset only when an offer is due.
    if (mOffer.isShow || (mayStart && failures >= kFailuresForOffer && MayStartToday()))
        Show();
}

bool Activity_ExclusiveOffer::MayStartToday() {
    if (TakeNewDay()) {
        mOffer.hasBought = false;
        mOffer.showCount = 0;
    }
    return mOffer.showCount < kOffersPerDay && !mOffer.hasBought;
}

void Activity_ExclusiveOffer::Show() {
    // The old flag tells a start from a resumption: only a start sets the time and uses up one of
    // the day's two offers.
    const bool starts = !std::exchange(mOffer.isShow, true);
    if (starts) {
        mOffer.id = mRecord->ID;
        // The row's time is in seconds, so 1800 becomes 1,800,000 milliseconds.
        mOffer.Start(mRecord->RemainTime, std::int64_t(mRecord->RemainTime * float(kMillisecondsPerSecond)));
        ++mOffer.showCount;
    }
    GlobalData::Instance().subject.Notify<DataEvt::ShowExclusiveOffer>(starts);
    TimeManager::Instance().RegistCountDown({this, &Activity_ExclusiveOffer::CountDown});
}

void Activity_ExclusiveOffer::Close() {
    mOffer.isShow = false;
    Save();
    TimeManager::Instance().UnRegistCountDown({this, &Activity_ExclusiveOffer::CountDown});
    GlobalData::Instance().subject.Notify(DataEvt::CloseExclusiveOffer);
}

void Activity_ExclusiveOffer::CountDown() {
    if (!mOffer.Tick())
        Close();
}

void Activity_ExclusiveOffer::Save() const {
    Prefs::SetString(PlayerKey::ExclusiveOffer, ToJsonText(mOffer));
}

void Activity_ExclusiveOffer::OnBought() {
    // Set before Close, which saves the offer. mCanUseProp is not among the saved fields and lasts
    // only for this run.
    mOffer.hasBought = true;
    mCanUseProp = true;
    Close();
}

void Activity_ExclusiveOffer::OnPanelOpen(const EventValues<UIEvt::PanelOpen>& values) {
    // The flag is taken last, so other panels leave it set and each purchase gives at most one
    // notice.
    if (values.Get<0>() == "UILevelReviewPanel" && mOffer.hasBought && std::exchange(mCanUseProp, false))
        UIManager::Notify(UIEvt::UseOfferProp);
}

} // namespace vexa
