/*
 * Runs one gift pack through four paid stages on a repeating clock. The stage and the start of its
 * cycle are kept as stored text, and GiftTimeChange works out from these two and the chosen row's
 * times whether the pack is on sale now. DataChange picks the row and queues a sale screen. A
 * purchase moves the stored stage on before the backend answers, and OnStage later overwrites it
 * with the reply. Whatever changes the stage or the cycle start must be followed by
 * GiftTimeChange, or the open state goes stale.
 */
#include "events/offers/Activity_GiftPack.h"

#include "config/CommonTools.h"
#include "config/TypeExtend.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "platform/engine/Prefs.h"
#include "ui/home/UIHomePanel.h"

namespace vexa {
namespace {

constexpr const char* kNoStageYet = "-1";
constexpr const char* kFirstStage = "1";
constexpr int kLastSmallStage = 2;
constexpr int kLastStage = 4;
/// A cycle that is overdue by more than this is left for the backend to roll at the next login.
constexpr std::int64_t kRestartGrace = kMillisecondsPerMinute;

void AnnounceGiftChange() {
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
}

} // namespace

void ConfiGe_Gift::Fields(JsonFields& field) {
    field("ID", ID)("ProductID", ProductID)("Award", Award)("Cost", Cost)("min_level", min_level);
    field("refreshTime", refreshTime)("showTime", showTime)("reShowTime", reShowTime);
}

bool ConfiGe_Gift::IsReached() const {
    return min_level <= GlobalData::CurrentLevel();
}

// Listening starts before DataChange, which may already ask the backend for the stage.
void Activity_GiftPack::Init() {
    mObserver.BindEvt(DataEvt::GiftState, {this, &Activity_GiftPack::OnBought});
    mObserver.BindEvtN(DataEvt::LevelFirstPass, {this, &Activity_GiftPack::OnFirstPass});
    GlobalData::Instance().subject.Register(mObserver);
    // The answer to a purchase that a start sent again.
    NetworkManager::Instance().SetValueHandler(ServerAPI::GiftStateParameter, {this, &Activity_GiftPack::OnStage});
    DataChange();
}

// Both screens are taken off the home queue, because either may have been queued, depending on the
// stage.
void Activity_GiftPack::Fin() {
    mIsOpen = false;
    mObserver.UnbindAll();
    GlobalData::Instance().subject.Unregister(mObserver);
    UIHomePanel::UnRegisterPop("UIGiftPackSmallPanel");
    UIHomePanel::UnRegisterPop("UIGiftPackPanel");
}

void Activity_GiftPack::DataChange() {
    mIsOpen = mHasRow = false;
    const auto configs = TakeConfiguredRow<ConfiGe_Gift>();
    if (configs.empty())
        return;
    mIsOpen = mHasRow = true;
    const std::string stage = StoredState(UserDataKey::GiftPackState);
    if (stage.empty())
        return;
    ChooseConfige(configs, stage);
    // This has to come before the queueing below, since it decides whether the pack is open at
    // this moment.
    GiftTimeChange();
    if (mIsOpen)
        QueueSaleScreen(stage);
}

// With no stage yet, the first row whose level the player has reached is taken, the backend is
// asked for the stage and the cycle starts now. Otherwise the row whose ID equals the stage is
// used, and an unknown stage leaves the former row in place.
void Activity_GiftPack::ChooseConfige(const std::vector<ConfiGe_Gift>& configs, const std::string& stage) {
    if (stage == kNoStageYet) {
        const auto reached = std::ranges::find_if(configs, &ConfiGe_Gift::IsReached);
        if (reached == configs.end()) {
            mIsOpen = false; // no pack has been reached yet
            return;
        }
        mCurrentConfige = *reached;
        RequestStage(ServerAPI::CurGiftState);
        StartCycleNow();
    } else if (const auto found = std::ranges::find(configs, stage, &ConfiGe_Gift::ID); found != configs.end()) {
        mCurrentConfige = *found;
    }
}

void Activity_GiftPack::QueueSaleScreen(const std::string& stage) {
    const int number = TypeExtend::ToInt(stage);
    // This also drops the "-1" of a player who has no stage yet. Stages 1 and 2 use the small
    // screen, 3 and 4 the large one.
    if (number < 1 || number > kLastStage)
        return;
    const char* screen = number <= kLastSmallStage ? "UIGiftPackSmallPanel" : "UIGiftPackPanel";
    UIHomePanel::RegisterPop(screen, PopWeight::GiftPack, PopType::Once, ScreenParam(stage));
    Prefs::SetInt(PlayerKey::GiftPackPop, 1);
}

void Activity_GiftPack::UpdateTime() {
    if (mCurrentConfige)
        GiftTimeChange();
}

// An example with a wait of 10, a sale of 20 and a rest of 30, in a cycle that starts at 0: stage
// 1 sells from 0 to 20 and stage 2 from 10 to 30, while the next cycle begins at 50 for both,
// because the wait is not part of the cycle's length.
void Activity_GiftPack::GiftTimeChange() {
    const bool wasOpen = std::exchange(mIsOpen, false);
    const std::string stage = StoredState(UserDataKey::GiftPackState);
    // Buying the fourth pack stores stage 5, which keeps the pack closed from then on.
    if (!mHasRow || (!stage.empty() && TypeExtend::ToInt(stage) > kLastStage))
        return;

    if (mCurrentConfige) {
        oneDay = mCurrentConfige->refreshTime;
        twoDay = mCurrentConfige->showTime;
        fourDay = mCurrentConfige->reShowTime;
    }
    const std::int64_t now = CommonTools::ServerNow();
    const std::int64_t cycleStart = TypeExtend::ToInt64(StoredState(UserDataKey::OpenGiftTime));
    const std::int64_t saleStart = cycleStart + (stage == kFirstStage ? 0 : oneDay);
    const std::int64_t saleEnd = saleStart + twoDay;
    const std::int64_t nextCycle = cycleStart + twoDay + fourDay;
    // The first stage skips this test, so a cycle start that was rounded to slightly after the
    // present cannot hold its sale back.
    if (stage != kFirstStage && now <= saleStart)
        return;

    if (now <= saleEnd) {
        mIsOpen = true;
        mSaleEnd = saleEnd;
        GlobalData::Instance().subject.Notify<DataEvt::ShowGift>(saleEnd);
    } else if (now > nextCycle + kRestartGrace) {
        mIsOpen = wasOpen;
    } else if (now >= nextCycle) {
        SaveOpenGiftTime();
    }
}

// The new cycle counts on the device at once, without waiting for the backend's answer.
void Activity_GiftPack::SaveOpenGiftTime() {
    HttpRequestGiftTime request;
    request.openGiftTime = ServerAPI::OpenGiftTime;
    request.callback = [] { AnnounceGiftChange(); };
    GlobalData::SendValue(ServerAPI::SaveGiftTimePram, request);
    StartCycleNow();
}

void Activity_GiftPack::StartCycleNow() {
    const auto start = float(CommonTools::ServerNow()); // Kept as a float, so it is off by up to a minute.
    Prefs::SetFloat(PlayerKey::GiftTimeChange, start);
    // This text is what GiftTimeChange reads back. It goes through an integer so that it holds
    // plain digits.
    StoreState(UserDataKey::OpenGiftTime, std::to_string(std::int64_t(start)));
}

void Activity_GiftPack::RequestStage(const char* reason) {
    HttpRequestGift request;
    request.curGiftState = reason;
    // Compares the text and not the pointers, as equal strings may lie at different addresses.
    request.callback = {this, &Activity_GiftPack::OnStage};
    // A purchase moves the stage on: that write is the device's until the backend has it, and is applied once. The
    // question of the stage is asked plainly.
    if (reason == std::string_view(ServerAPI::BuyGiftState))
        GlobalData::SendValue(ServerAPI::GiftStateParameter, request);
    else
        NetworkManager::Instance().SendHttpRequest(ServerAPI::GiftStateParameter, request);
}

// An empty answer leaves the stored stage as it is. The window is judged again after every answer.
void Activity_GiftPack::OnStage(bool, const std::string& data, std::int64_t) {
    if (!data.empty()) {
        if (const auto stage = CommonTools::Deserialization<std::string>(data)) {
            StoreState(UserDataKey::GiftPackState, *stage);
            AnnounceGiftChange();
        } else {
            mIsOpen = false;
        }
    }
    Attempt([this] { GiftTimeChange(); });
}

/// The next stage is assumed at once; the backend's reply has the last word.
void Activity_GiftPack::OnBought() {
    if (!mIsOpen)
        return;
    RequestStage(ServerAPI::BuyGiftState);
    Attempt([this] {
        // Buying stage 1 stores "2" and restarts the cycle, so the second pack first has to sit
        // out its wait.
        const int next = TypeExtend::ToInt(StoredState(UserDataKey::GiftPackState)) + 1;
        Prefs::SetInt(PlayerKey::GiftPackStep, next);
        StoreState(UserDataKey::GiftPackState, std::to_string(next));
        StartCycleNow();
        GiftTimeChange();
    });
    AnnounceGiftChange();
}

// A newly passed level may reach the min_level of a first pack, so a closed pack chooses again.
void Activity_GiftPack::OnFirstPass() {
    if (!mIsOpen)
        Attempt([this] { DataChange(); });
}

} // namespace vexa
