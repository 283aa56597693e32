/*
 * Runs the whole game on a temporary data folder and steps it frame by frame, to check what
 * becomes of requests, their answers, errors and stored writes. A test starts the game, which by
 * default logs in to a simulated backend, and may then point it at a stub server whose answer it
 * scripts. Effects are read back from callbacks, the error dialog, the server clock, the trace and
 * the database files. A second start on the same folder acts as a restart, so what survives it was
 * stored and not just held in memory. Sixty frames count as one second.
 */
#include "net/NetworkManager.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "backend/Rules.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "game/GameManager.h"
#include "net/HttpRequests.h"
#include "platform/base/Database.h"
#include "platform/base/Trace.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/LocalConsent.h"
#include "platform/widgets/Label.h"
#include "support/LogCapture.h"
#include "support/StubServer.h"
#include "support/TempFolder.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/UIConfirmPanel.h"
#include "ui/home/UIMainPanel.h"
#include "ui/home/settings/GiftCodes.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// Holds what outlives one run of the game: the folder, the stub server, the captured log and the
// answers heard. A test can therefore destroy the game, change its files and start it again.
class BackendClient : public testing::Test {
protected:
    /// Without consent the game stops short of its login.
    void StartGame(bool consents = true) {
        // The previous game ends before the next one opens the same folder, so a repeated call is
        // a restart on the data already saved.
        game.reset();
        game.emplace(LaunchOptions{.dataFolder = folder.Path(), .simulation = LaunchOptions::Simulation{}});
        if (consents)
            Engine::Service<LocalConsent>().Script(true);
        // The consent is scripted before this call, because the login falls within the start and
        // the two seconds of frames after it.
        game->Start();
        RunFrames(120);
    }

    /// The operator's rules, with these gift codes.
    void OfferGiftCodes(std::string_view codes) {
        // Replaces the gift codes alone and keeps the other shipped rules. The tests call this
        // before their first StartGame, so the rules are in the folder when the game starts.
        Json rules = Json::Parse(backend::Rules::ShippedText());
        rules.Set("giftCodes", Json::Parse(codes));
        folder.Write("backend-rules.json", rules.Dump());
    }

    // Settle comes before the frame, and tests count on that order: after a Send, a single
    // RunFrames(1) is enough for the answer to reach its callback.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            game->GetEngine().Settle();
            game->GetEngine().RunFrame();
        }
    }

    // Returns the request's id, which RemoveRequest takes. The callback ignores its success flag,
    // so a call that reports a failure would land in heard as well, and an empty list means that
    // nobody was called.
    std::string Send() {
        HttpRequestRobotInfo request;
        request.callback = [this](bool, const std::string& data, std::int64_t) { heard.push_back(data); };
        return NetworkManager::Instance().SendHttpRequest(ServerAPI::GetRobotInfo, request);
    }

    // Asks before it hides, since afterwards the answer would be false every time. Hiding the
    // panel also keeps one case's dialog from counting in the next.
    static bool CloseDialog() {
        const bool wasShown = UIManager::IsPanelShow<UIConfirmPanel>();
        UIManager::HideUI<UIConfirmPanel>();
        return wasShown;
    }

    // Needs an open confirm dialog, as the panel and its button are used without a null check. The
    // press and the release each get a frame of their own, so the interface sees a full tap at the
    // button's place on screen.
    void TapOk() {
        const SceneObject* button = UIManager::GetPanelScript<UIConfirmPanel>()->Object().FindDescendant("ok");
        const Vec2 ok = UIManager::UICamera()->WorldToScreen(button->WorldPosition());
        for (const bool isDown : {true, false}) {
            Input::Current().PushMouseButton(MouseButton::Left, isDown, ok);
            RunFrames(1);
        }
    }

    // Works on the file behind the game's back. Callers destroy the game first, so that it can't
    // write its own state over the change.
    void Overwrite(const char* file, const char* sql) { Database(folder.File(file), "").Run(sql); }

    LogCapture log;
    TempFolder folder;
    StubServer stub;
    std::vector<std::string> heard;
    // Declared last and so destroyed first: its requests may hold callbacks that write to heard,
    // and the folder and the stub must still exist while it shuts down.
    std::optional<Application> game;
};

TEST_F(BackendClient, PostsTheRecordWithTheHeadersOfTheLogin) {
    StartGame();
    GameConfig::UseBackend(stub.Url());
    Send();
    RunFrames(1);
    // The login went to the simulation before UseBackend switched over, so the stub's first
    // request is the one sent here.
    const StubServer::Request request = stub.Requests().at(0);
    EXPECT_EQ(request.target, "/trelvan/api/getRobotInfo");
    // An ID that was never set is still written, as null.
    EXPECT_EQ(request.body, R"({"ID":null})");
    // A superset is enough, because the HTTP library may add headers of its own.
    EXPECT_THAT(request.headers,
                testing::IsSupersetOf(std::map<std::string, std::string>{{"userid", GlobalData::UserId()},
                                                                         {"token", GlobalData::UserToken()},
                                                                         {"scene", "device"},
                                                                         {"channelId", "50"},
                                                                         {"protocolVer", "1"},
                                                                         {"gameid", "1"}}));
    // The token lets its holder act as the player, so no line of the log may contain it.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr(GlobalData::UserToken()))));
}

TEST_F(BackendClient, TellsTheRequesterOnlyOfASuccessAndThePlayerOnlyOfARefusal) {
    struct Case {
        int status;
        std::string body;
        std::vector<std::string> heard;
        bool showsDialog;
    };
    // A reply without a code counts as a success, and a number as data arrives as text: 7 is heard
    // as "7". A whole code other than 0 opens the dialog whatever the status, as 401 with -999
    // shows. Replies that are cut off, aren't an object, or hold a code, data or time of the wrong
    // kind do neither. The last body carries 40 << 20, or 41,943,040, characters and is dropped
    // for its size. A time of -5 is ignored without spoiling the reply around it.
    const Case cases[] = {
        {200, R"({"code":0,"data":"[1]"})", {"[1]"}, false},
        {200, R"({"data":7})", {"7"}, false},
        {200, R"({"code":3,"time":5})", {}, true},
        {401, R"({"code":-999})", {}, true},
        {502, R"({"error":"bad gateway","time":5})", {}, false},
        {200, "<html>", {}, false},
        {503, "<html><body>Service Unavailable</body></html>", {}, false},
        {200, "", {}, false},
        {200, R"({"code":0,"data":"[1]")", {}, false},
        {200, R"([{"code":0}])", {}, false},
        {200, "null", {}, false},
        {200, R"({"code":"0","data":"[1]"})", {"[1]"}, false},
        {200, R"({"code":0.5,"data":"[1]"})", {}, false},
        {200, R"({"code":1e300})", {}, false},
        {200, R"({"code":0,"data":{"a":1}})", {}, false},
        {200, R"({"code":0,"data":"[1]","time":"soon"})", {}, false},
        {200, R"({"code":0,"data":"[1]","time":-5})", {"[1]"}, false},
        {200, R"({"code":0,"data":")" + std::string(40 << 20, 'x') + R"("})", {}, false},
    };
    StartGame();
    GameConfig::UseBackend(stub.Url());
    for (const Case& test : cases) {
        stub.AnswerWith(test.status, test.body);
        Send();
        RunFrames(2);
        // One body is 40 MiB long, so a failure message quotes its first 60 characters at most.
        const std::string shown = test.body.substr(0, 60);
        // The exchange empties the list, so each case is compared with its own answers.
        EXPECT_EQ(std::exchange(heard, {}), test.heard) << shown;
        EXPECT_EQ(CloseDialog(), test.showsDialog) << shown;
        // Two of the replies carry a time of 5 along with an error. Had either set the clock, the
        // server time would have dropped far below the default.
        EXPECT_GE(CommonTools::ServerNow(), Clock::kDefaultUtcMillis) << shown;
    }
}

TEST_F(BackendClient, ARemovedRequestSetsNoClockAndCallsNobodyButStillShowsItsError) {
    StartGame();
    GameConfig::UseBackend(stub.Url());
    stub.AnswerWith(200, R"({"code":0,"data":"x","time":5000})");
    NetworkManager::Instance().RemoveRequest(Send());
    RunFrames(1);
    // The reply was well formed and held the time 5000, so an unchanged clock shows that the
    // removal took effect.
    EXPECT_GE(CommonTools::ServerNow(), Clock::kDefaultUtcMillis);

    // Two equal requests are under way and one is removed. A single "x" shows that removal goes by
    // id and leaves the other request its callback and its clock update.
    const std::string removed = Send();
    Send();
    NetworkManager::Instance().RemoveRequest(removed);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("x"));
    EXPECT_EQ(CommonTools::ServerNow(), 5000);

    stub.AnswerWith(200, R"({"code":3})");
    NetworkManager::Instance().RemoveRequest(Send());
    RunFrames(1);
    EXPECT_TRUE(CloseDialog());
}

TEST_F(BackendClient, ASecondErrorDoesNotTakeTheWayBackInOutOfTheDialog) {
    StartGame();
    const std::string oldToken = GlobalData::UserToken();
    GameConfig::UseBackend(stub.Url());
    // The lost login comes first and the plain error second, with a second of frames after each,
    // so the later error meets a dialog that is already open.
    for (const char* reply : {R"({"code":-999})", R"({"code":3})"}) {
        stub.AnswerWith(200, reply);
        Send();
        RunFrames(60);
    }
    TapOk();
    RunFrames(60);
    // A new token shows that OK still led to a new login, although the last error was 3.
    EXPECT_NE(GlobalData::UserToken(), oldToken);
}

TEST_F(BackendClient, TheErrorDialogShowsTheCodeWhoseRecoveryItsOkRuns) {
    const struct {
        // The code -999 wins whether it comes first or second, because its OK brings the player
        // back in. Between two other codes the later one is shown, so 7 and then 8 gives 8.
        std::vector<const char*> replies;
        const char* shownCode;
    } cases[] = {
        {{R"({"code":-999})", R"({"code":7})"}, "-999"},
        {{R"({"code":7})", R"({"code":-999})"}, "-999"},
        {{R"({"code":7})", R"({"code":8})"}, "8"},
    };
    for (const auto& [replies, shownCode] : cases) {
        // A new start for each case clears the dialog and the error that the last case left.
        StartGame();
        GameConfig::UseBackend(stub.Url());
        for (const char* reply : replies) {
            stub.AnswerWith(200, reply);
            Send();
            RunFrames(60);
        }
        const auto* dialog = UIManager::GetPanelScript<UIConfirmPanel>();
        ASSERT_NE(dialog, nullptr);
        const auto* message = dialog->Object().FindDescendant("message")->Get<Label>();
        // The line break is part of the comparison, so the code must fill the whole last line: "8"
        // would not match a line that reads "18".
        EXPECT_TRUE(message->Text().ends_with(std::string("\n") + shownCode)) << message->Text();
    }
}

TEST_F(BackendClient, ALostLoginEndsTheRunningGameOnlyWhenThePlayerLogsInAgain) {
    StartGame();
    GameManager& games = GameManager::Instance();
    // Whatever the start opened is closed first, so the game checked below is the one that the
    // battle panel starts for level 2.
    games.LeaveGame();
    UIManager::HideAllUI(true);
    // With a star the login opens the main screen, not the first level.
    GlobalData::UpdateLevel(1, 3, 0);
    UIManager::OpenUI<UIBattlePanel>(2);
    RunFrames(60);
    ASSERT_NE(games.CurrentGame(), nullptr);
    GameConfig::UseBackend(stub.Url());
    stub.AnswerWith(200, R"({"code":-999})");
    Send();
    RunFrames(60);
    ASSERT_TRUE(UIManager::IsPanelShow<UIConfirmPanel>());
    // The battle goes on behind the dialog, since the player hasn't yet chosen to log in again.
    EXPECT_NE(games.CurrentGame(), nullptr);

    // The stub's answer changes before the tap, or the new login would meet -999 once more.
    stub.AnswerWith(200, R"({"code":0})");
    TapOk();
    RunFrames(60);
    EXPECT_TRUE(UIManager::IsPanelShow<UIMainPanel>());
    EXPECT_EQ(games.CurrentGame(), nullptr);
    // Checks that ending the old game left the manager able to start another.
    games.PlayGame(GameType::Normal, 2);
    EXPECT_NE(games.CurrentGame(), nullptr);
}

TEST_F(BackendClient, FetchesTheDaysDataOnceAtMidnightEvenIfAnOlderReplyWasStillWaiting) {
    StartGame();
    HttpRequestSign sign;
    sign.callback = [] {};
    NetworkManager::Instance().SendHttpRequest(ServerAPI::DoSign, sign);
    // Settle without a frame leaves the sign-in's reply waiting and unhandled, so it meets the
    // change of day that follows.
    game->GetEngine().Settle();

    // Recording begins after the sign-in was sent, so the requests counted below belong to the new
    // day.
    Trace::Recorder recorder;
    Engine::Service<Clock>().Skip(12 * 3600);
    RunFrames(300);
    std::vector<std::string> requests;
    for (const TraceEvent& event : recorder.Take())
        if (event.kind == "request")
            requests.push_back(event.name);
    EXPECT_THAT(requests, testing::AllOf(Contains("doLogin").Times(1), Contains("activityData").Times(1)));
    // The count keeps yesterday's sign-in while the flag for today is back to 0. The older reply
    // must not put yesterday's flag back over the newly fetched data.
    EXPECT_EQ(GlobalData::GetUserData("signInfo", "signTimes"), "1");
    EXPECT_EQ(GlobalData::GetUserData("signInfo", "IfSign"), "0");
    EXPECT_NEAR(CommonTools::ServerNow(), Time::UtcMillis(), 100);
}

TEST_F(BackendClient, KeepsAWriteThatCarriesValueUntilTheBackendAnswersItEvenAcrossAStart) {
    StartGame();
    GameConfig::UseBackend(stub.Url());
    stub.AnswerWith(503, "<html><body>Service Unavailable</body></html>");
    HttpRequestRecord best;
    best.key = UserDataKey::ShootMergeBestScore;
    best.value = "41";
    int answers = 0;
    best.callback = [&] { ++answers; };
    GlobalData::SendValue(ServerAPI::saveSchedules, best);
    // Twenty seconds of failures, long enough for several tries.
    RunFrames(20 * 60);

    std::set<std::string> ids;
    int sent = 0;
    for (const StubServer::Request& request : stub.Requests()) {
        if (request.target != "/trelvan/api/saveSchedules")
            continue;
        ++sent;
        const Json body = Json::Parse(request.body);
        EXPECT_EQ(body["value"].AsString(), "41");
        ids.insert(body["requestId"].AsString());
    }
    // Sent again and again, as the same write, with waits that grow.
    EXPECT_GE(sent, 3);
    // With waits that stay at two seconds, about ten tries would fit into the twenty seconds, so a
    // limit of eight shows that they grow.
    EXPECT_LE(sent, 8);
    // Stops the test here on a mismatch, because the next lines read the first id of the set. One
    // id for all the tries lets the backend recognise a repeat.
    ASSERT_EQ(ids.size(), 1U);
    EXPECT_THAT(*ids.begin(), testing::MatchesRegex("[A-Za-z0-9_-]+"));
    EXPECT_LE(ids.begin()->size(), 64U);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 1U);

    // The next start sends it to a backend that answers, before it asks for the user data, which then holds it.
    StartGame();
    // The stub still answers 503, so an empty queue means that the restarted game delivered the
    // write to the simulated backend.
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 0U);
    EXPECT_EQ(GlobalData::GetUserData(UserMainKey::Record, UserDataKey::ShootMergeBestScore), "41");
    // A further start must send nothing to the stub, neither the delivered write nor any other
    // request.
    const size_t before = stub.Requests().size();
    StartGame();
    EXPECT_EQ(stub.Requests().size(), before);
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 0U);
}

TEST_F(BackendClient, AGiftCodeWhoseAnswerWasLostPaysOnceOnTheRetryAndSpendsOneUse) {
    // The operator's rules, with a code that one player may use.
    OfferGiftCodes(R"([{"code":"SPRING","maxUses":1,
                                           "reward":[{"itemid":"1001","value":500,"commond":""}]}])");
    StartGame();
    const int coins = GlobalData::Coins();
    Trace::Recorder sent;
    // The backend handles the request but its answer is dropped, so the code's single use is
    // already spent when the game asks again.
    NetworkManager::Instance().LoseNextAnswers(1);
    GiftCodes::Get().Redeem("SPRING");
    RunFrames(10 * 60);
    // Asked twice, as one redemption: the second answer is the first one's, with the items, not "already redeemed".
    std::set<std::string> ids;
    int asked = 0;
    for (const TraceEvent& event : sent.Take())
        if (event.kind == "request" && event.name == ServerAPI::ActivityCode) {
            ++asked;
            ids.insert(event.body["requestId"].AsString());
        }
    // The two requests share one id, which makes the second a repeat. As a new redemption it would
    // find no use left and bring no coins.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ids.size(), 1U);
    EXPECT_EQ(GlobalData::Coins(), coins + 500);
    EXPECT_FALSE(GlobalData::GiftCodeReward());
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 0U);

    StartGame();
    EXPECT_EQ(GlobalData::Coins(), coins + 500);
}

TEST_F(BackendClient, AGiftCodesRewardShownWhenTheGameStopsIsPaidOnceAtTheNextStart) {
    OfferGiftCodes(R"([{"code":"SPRING","reward":[{"itemid":"1001","value":500,"commond":""}]}])");
    StartGame();
    const int coins = GlobalData::Coins();
    struct Screen : Trackable {
        void Heard(int) {}
    } shown; // the settings screen, showing "Your gifts"
    // With a listener attached the reward is held for the screen to show, and the coins stay as
    // they were. In the lost answer test nobody listens and the coins are paid without a restart.
    GiftCodes::Get().Answered = {&shown, &Screen::Heard};
    GiftCodes::Get().Redeem("SPRING");
    RunFrames(60);
    ASSERT_TRUE(GlobalData::GiftCodeReward());
    EXPECT_EQ(GlobalData::Coins(), coins);

    StartGame();
    EXPECT_EQ(GlobalData::Coins(), coins + 500);
    // Paying also clears the held reward, so the start after this one finds nothing left to pay.
    EXPECT_FALSE(GlobalData::GiftCodeReward());
    StartGame();
    EXPECT_EQ(GlobalData::Coins(), coins + 500);
}

TEST_F(BackendClient, AGiftCodeAnsweredOnlyAfterAStartNamesItsCodeWhenItPays) {
    OfferGiftCodes(R"([{"code":"SPRING","reward":[{"itemid":"1001","value":500,"commond":""}]}])");
    StartGame();
    const int coins = GlobalData::Coins();
    NetworkManager::Instance().LoseNextAnswers(1);
    GiftCodes::Get().Redeem("SPRING");
    // Two frames are enough to lose the answer but too few for the next try, so the redemption is
    // still waiting when the game stops.
    RunFrames(2);
    ASSERT_EQ(NetworkManager::Instance().WaitingValues(), 1U);

    // The next start sends the redemption again; the reward that its answer brings names the code redeemed.
    Trace::Recorder sent;
    StartGame();
    EXPECT_EQ(GlobalData::Coins(), coins + 500);
    std::vector<std::string> named;
    for (const TraceEvent& event : sent.Take())
        if (event.kind == "action" && event.name == ABAddRewardData::kKey)
            named.push_back(event.body["activityCode"].AsString());
    EXPECT_THAT(named, ElementsAre("SPRING"));
}

TEST_F(BackendClient, DeliversAWriteOnceWhenTheBackendRefusesItAndSendsItAgainWhenTheBackendFailed) {
    struct Case {
        int status;
        std::string body;
        bool isDelivered;
        int heard;
        int refused;
    };
    // Code 0 and the refusal -2 are both final: the write leaves the queue and its callback runs
    // once, with success or failure. Code -1000, a 502 and a page of HTML count as a failed
    // backend, so the write stays queued and its callback isn't called yet.
    const Case cases[] = {
        {200, R"({"code":0,"data":"[1]"})", true, 1, 0},
        {200, R"({"code":-2,"message":"bad"})", true, 0, 1},
        {200, R"({"code":-1000})", false, 0, 0},
        {502, R"({"error":"bad gateway"})", false, 0, 0},
        {200, "<html>", false, 0, 0},
    };
    StartGame();
    GameConfig::UseBackend(stub.Url());
    for (const Case& test : cases) {
        stub.AnswerWith(test.status, test.body);
        HttpRequestRecord request;
        request.key = "k";
        // The callback holds references to these two counters, which end with this round of the
        // loop. The write must therefore be delivered before the round is over, which the empty
        // queue at its end confirms.
        int heard = 0;
        int refused = 0;
        request.callback = [&](bool succeeded, const std::string&, std::int64_t) { ++(succeeded ? heard : refused); };
        GlobalData::SendValue(ServerAPI::saveSchedules, request);
        RunFrames(2);
        EXPECT_EQ(NetworkManager::Instance().WaitingValues(), test.isDelivered ? 0U : 1U) << test.body;
        EXPECT_EQ(heard, test.heard) << test.body;
        EXPECT_EQ(refused, test.refused) << test.body;
        CloseDialog();
        // What is left goes out with the next answer that the backend gives.
        stub.AnswerWith(200, R"({"code":0,"data":"{}"})");
        RunFrames(3 * 60);
        EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 0U) << test.body;
        // A kept write now succeeds, so its count goes from 0 to 1. A refused one isn't sent again
        // and stays at 0 heard and 1 refused.
        EXPECT_EQ(heard, test.isDelivered ? test.heard : 1) << test.body;
        EXPECT_EQ(refused, test.refused) << test.body;
    }
}

TEST_F(BackendClient, KeepsSendingAWriteThatTheBackendFailsOnUntilItIsTakenAndThenTheOnesBehindIt) {
    StartGame();
    GameConfig::UseBackend(stub.Url());
    stub.AnswerWith(200, R"({"code":-1000})");
    int failed = 0;
    int taken = 0;
    HttpRequestRecord failing;
    failing.key = "k";
    failing.callback = [&](bool succeeded, const std::string&, std::int64_t) { ++(succeeded ? taken : failed); };
    GlobalData::SendValue(ServerAPI::saveSchedules, failing);
    // The copy keeps the callback, so both writes add to the same counters and two deliveries
    // bring taken to 2.
    HttpRequestRecord behind = failing;
    behind.key = "j";
    GlobalData::SendValue(ServerAPI::saveSchedules, behind);
    // A backend whose store stays out of reach for ten minutes is an outage: nothing is given up.
    RunFrames(600 * 60);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 2U);
    stub.AnswerWith(200, R"({"code":0,"data":"{}"})");
    // Forty seconds leave room for the wait between tries, which has grown during the outage.
    RunFrames(40 * 60);
    EXPECT_EQ(NetworkManager::Instance().WaitingValues(), 0U);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(BackendClient, PullsARecordThatCannotBeReadAndNeverSavesOverTheLastCopy) {
    StartGame();
    GlobalData::AddCoin(70);
    game.reset();

    // The local copy is marked as unsent and yet can't be read, so the 70 coins have to come from
    // the backend's copy.
    Overwrite("vexa-account.db", "UPDATE record SET text = '{broken', unsent = 1");
    StartGame();
    EXPECT_EQ(GlobalData::Coins(), 70);
    game.reset();

    Overwrite("vexa-account.db", "DELETE FROM record");
    // Now no copy can be read: the local one is gone and the backend's is damaged.
    Overwrite("backend.db", "UPDATE players SET record = '{broken too'");
    StartGame();
    EXPECT_TRUE(CloseDialog());
    // A change followed by a shutdown gives the game every reason to save. The damaged text must
    // still be in the backend afterwards, since it is the last copy there is.
    GlobalData::AddCoin(1);
    game.reset();
    EXPECT_TRUE(
        Database(folder.File("backend.db"), "").Query("SELECT 1 FROM players WHERE record = '{broken too'").Next());
}

TEST_F(BackendClient, MarksAnOldAccountAsMigratedOnlyOnceTheBackendHasTakenIt) {
    folder.Write("accountData.txt", R"({"UserId":"7","Token":"old token"})");
    folder.Write("vexa_7.txt", R"({"coin":5})");
    // The refusal goes first, so the second round shows that a move that was turned down can be
    // repeated with the same data.
    for (const int code : {-999, 0}) {
        // Without consent no login takes place, so the old account is still waiting to be moved.
        StartGame(false);
        stub.AnswerWith(200, fmt::format(R"({{"code":{}}})", code));
        NetworkManager::Instance().ChangeServerFix(stub.Url());
        RunFrames(10);
        // The old record is sent just as it stands in the file, under the token stored beside it.
        EXPECT_EQ(stub.Requests().back().body, R"({"coin":5})");
        EXPECT_THAT(stub.Requests().back().headers, Contains(Pair("token", "old token")));
        EXPECT_EQ(Prefs::HasKey("LastVersion"), code == 0);
        EXPECT_TRUE(GlobalData::HasRecord());
    }
}

} // namespace
} // namespace vexa
