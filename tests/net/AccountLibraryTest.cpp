/*
 * Runs the account and sync libraries against a real backend, with a folder for each side. A
 * GameRun installs the libraries and logs in; the tests then save records and queue actions
 * through static calls, and ticks drive the exchange until both sides can be compared. What
 * arrived is read through the libraries or straight from the two databases. A record starts with
 * "<" on the server and has no such mark in the game, so an assertion shows which form it sees.
 * Within a process one GameRun ends before the next starts, because the static calls all reach the
 * same libraries. Tests that kill the game fork it first and judge from the parent.
 */
#include <array>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backend/Api.h"
#include "backend/Server.h"
#include "net/bindings/AbLoginNative.h"
#include "net/bindings/AbNative.h"
#include "net/bindings/CoreNative.h"
#include "net/bindings/HttpNative.h"
#include "platform/base/Database.h"
#include "support/TempFolder.h"

namespace vexa {
namespace {

using testing::ElementsAre;

/// Enough for a sync, even after the longest wait between retries.
constexpr int kLongEnough = 600;

/// One run of a game that is nothing but its native libraries. Its end sends nothing, as after a crash.
class GameRun : CoreNative::Listener, AbNative::Listener, AbLoginNative::Listener {
public:
    // The core comes first and the login last, once the listeners are in place. The ten ticks give
    // the login time to finish, so a test normally finds "in" already heard when the constructor
    // returns.
    GameRun(const std::string& folder, const std::string& backendUrl) {
        CoreNative::x9core_init("test", *this, 1);
        CoreNative::x9core_setDataFolder(folder);
        HttpNative::x9http_install();
        AbLoginNative::x9ablogin_install(*this, false);
        AbLoginNative::x9ablogin_setSyncUrl(backendUrl, backendUrl, "trelvan");
        AbLoginNative::x9ablogin_setNecessaryHeaders(1, "test", "the device");
        AbNative::x9ab_install(*this);
        AbLoginNative::x9ablogin_quickLogin();
        Tick(10);
    }
    // Nothing is saved or ticked here, so whatever was not committed or sent before is left as it
    // was. The core goes last, after the libraries installed on top of it.
    ~GameRun() {
        AbLoginNative::x9ablogin_uninstalls();
        AbNative::x9ab_uninstalls();
        HttpNative::x9http_uninstalls();
        CoreNative::x9core_destroy();
    }

    static void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            CoreNative::x9core_tick(0);
            CoreNative::x9core_settle();
        }
    }

    // The callbacks in the order they came: "in", "failed", "out", "pause" and "resume" for the
    // login, and the bare number of the code for a sync error, such as "-999".
    std::vector<std::string> heard;
    std::string lastToken;

private:
    void OnReportRow(const std::string&, const std::string&) override {}
    void OnOutSync(AbNative::eErrCode code, const std::string&) override { heard.push_back(std::to_string(int(code))); }
    std::string AsInitAbRecord() override { return "<new"; }
    std::string LocalRecord2AbRecord(const std::string& local) override { return "<" + local; }
    // Undoes the "<" that the two functions above put in front. The text must hold at least that
    // one character, as substr(1) throws on an empty string.
    std::string AbRecord2LocalRecord(const std::string& ab) override { return ab.substr(1); }
    std::string LocalRecord2AbRecord(const AbLoginNative::Bytes&) override { return ""; }
    AbLoginNative::Bytes AbRecord2LocalRecord2(const std::string&) override { return {}; }
    void AfterLoginSuc(const std::string&, const std::string& token, const std::string&, int) override {
        heard.emplace_back("in");
        lastToken = token;
    }
    void AfterLoginFail(const std::string&) override { heard.emplace_back("failed"); }
    // Answers from inside the callback, so the third-party login is over before the library's own
    // call returns.
    void Login3rd(int) override { AbLoginNative::x9ablogin_afterGet3rdLoginData(R"({"token":"t"})"); }
    void Logout3rd(int) override { heard.emplace_back("out"); }
    void FetchUserInfo3rd(int) override { AbLoginNative::x9ablogin_afterFetch3rdUserInfo(R"({"id":"i"})"); }
    void PauseGame() override { heard.emplace_back("pause"); }
    void ResumeGame() override { heard.emplace_back("resume"); }
};

class AccountLibrary : public testing::Test {
protected:
    // Starts the backend at its first use, not with the fixture. The tests that fork rely on this:
    // the child or the parent then starts its own backend after the fork. The clock stands still
    // at 1.
    backend::Server& Server() {
        if (!server)
            server.emplace(backend::Server::Options{
                .dataFolder = serverFolder.Path(), .clock = [] { return 1; }, .recoversDamage = true});
        return *server;
    }

    // The braces build the GameRun directly in the caller's variable. It must not be copied or
    // moved, since its constructor has handed its own address to the libraries.
    GameRun Start() { return {folder.Path(), Server().Url()}; }

    /// Starts the backend again at the same address, with its database or with none.
    void RestartServer(bool keepsData) {
        // The address has to be read before the old server is gone. Its port, the digits after the
        // last colon, is used again so that a game still running finds the new backend under the
        // URL it was given.
        const std::string url = Server().Url();
        server.reset();
        // SQLite keeps recent changes in the -wal file beside the database, so all three files go
        // together. Removing one that does not exist is no error.
        if (!keepsData)
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(serverFolder.File(std::string("backend.db") + suffix));
        server.emplace(backend::Server::Options{.dataFolder = serverFolder.Path(),
                                                .clock = [] { return 1; },
                                                .port = std::stoi(url.substr(url.rfind(':') + 1)),
                                                .recoversDamage = true});
    }
    /// Saves and commits, as the game does at the end of each frame.
    static void Save(const std::string& record) {
        AbLoginNative::x9ablogin_saveStringRecord(record);
        AbNative::x9ab_commit();
    }
    // Asks the library, which may already hold a record that is not on disk yet; LocalRecord reads
    // the disk instead.
    static std::string Load() { return AbLoginNative::x9ablogin_loadStringRecord(); }

    // Opens a second connection to the backend's database while the backend may be running. Only
    // the first column of each row is returned, so a query for several values has to pack them
    // into one.
    std::vector<std::string> OnServer(const char* query) {
        Database database(serverFolder.File("backend.db"), "");
        std::vector<std::string> values;
        for (auto row = database.Query(query); row.Next();)
            values.push_back(row.Text(0));
        return values;
    }
    // Sees only what has been committed to the file, and gives "" while there is no record.
    std::string LocalRecord() const {
        Database disk(folder.File("test-account.db"), "");
        auto row = disk.Query("SELECT text FROM record");
        return row.Next() ? row.Text(0) : "";
    }
    std::string ServerRecord() { return OnServer("SELECT record FROM players").at(0); }
    std::vector<std::string> ServerJournal() { return OnServer("SELECT key FROM journal ORDER BY position"); }

    TempFolder folder;
    TempFolder serverFolder;
    // Declared after the folders, so it is destroyed before them and never outlives the folder
    // that holds its database.
    std::optional<backend::Server> server;
};

TEST_F(AccountLibrary, AnswersEachLoginOnceAndStartsANewAccountFromTheGamesFirstRecord) {
    Server().SetListening(false);
    GameRun run = Start();
    Server().SetListening(true);
    // Both logins are asked for before the next tick. With the one that failed in the constructor
    // that makes three, and exactly three outcomes are heard: one "failed" and two "in".
    AbLoginNative::x9ablogin_login(AbLoginNative::EUdidType::UdidType_AppStore);
    AbLoginNative::x9ablogin_quickLogin();
    run.Tick(kLongEnough);
    EXPECT_THAT(run.heard, ElementsAre("failed", "pause", "resume", "in", "out", "in"));
    EXPECT_EQ(Load(), "new");
    EXPECT_EQ(ServerRecord(), "<new");
}

TEST_F(AccountLibrary, DeliversWhatWasDoneOfflineInOrderEvenAfterARestart) {
    const std::string longRecord(100'000, 'x');
    {
        GameRun run = Start();
        Server().SetListening(false);
        Save(longRecord);
        for (const char* key : {"first", "second"})
            AbNative::x9ab_httpAb(key, "{}");
        run.Tick(kLongEnough);
        // Neither the failed syncs nor the waits between them reach the listener; being offline is
        // not reported as an error.
        EXPECT_THAT(run.heard, ElementsAre("in"));
    }
    Server().SetListening(true);
    GameRun run = Start();
    EXPECT_EQ(Load(), longRecord);

    // This refusal is one that the library gets over by itself: "third" still arrives, after the
    // two actions of the earlier run. Compare the code 1 in the test of being out of sync, which
    // halts it.
    Server().RefuseNext(-1000);
    AbNative::x9ab_httpAb("third", "{}");
    run.Tick(kLongEnough);
    EXPECT_EQ(ServerRecord(), "<" + longRecord);
    EXPECT_THAT(ServerJournal(), ElementsAre("first", "second", "third"));
}

TEST_F(AccountLibrary, NeitherRepeatsAnActionNorLosesASaveWhenAConfirmationIsLost) {
    {
        GameRun run = Start();
        Save("sent");
        AbNative::x9ab_httpAb("once", "{}");
        // A paused core hands out no replies. The pause must come before the tick, so that the
        // backend handles the sync but the game never learns of it.
        CoreNative::x9core_pause();
        run.Tick(1);
        ASSERT_EQ(ServerRecord(), "<sent");
        Save("never sent");
    }
    GameRun run = Start();
    EXPECT_THAT(run.heard, ElementsAre("in"));
    // The new run has sent the later save within the ticks of its constructor, and "once" again at
    // most in a form that the backend recognised, as the journal holds it a single time.
    EXPECT_EQ(ServerRecord(), "<never sent");
    EXPECT_THAT(ServerJournal(), ElementsAre("once"));
}

TEST_F(AccountLibrary, KeepsTheNewerSaveWhenTheSyncOfAnOlderOneIsProcessedAfterIt) {
    {
        GameRun run = Start();
        Save("older");
        run.Tick(kLongEnough);
        // Packs the three columns into one JSON text, as OnServer returns only the first column.
        // They are unpacked below by position: 0 is the revision, 1 the writer and 2 the number of
        // the save.
        const std::vector<std::string> older =
            OnServer("SELECT json_array(revision, writer, writer_save) FROM players");
        Save("newer");
        run.Tick(kLongEnough);
        ASSERT_EQ(ServerRecord(), "<newer");

        // The older save's sync, as if it had waited in the backend while its repeat, on the same revision but with the
        // newer save, went first.
        const Json::Array sent = Json::Parse(older.at(0)).Items();
        const Json body =
            Json::Object{{"record", "<older"}, {"revision", sent.at(0)}, {"writer", sent.at(1)}, {"save", sent.at(2)}};
        // A second Api on the same database file stands in for a request handled late. It gets the
        // token of the live login, and it must answer with code 0 although it leaves the newer
        // record alone.
        backend::Api late(serverFolder.File("backend.db"), backend::Rules::Parse(backend::Rules::ShippedText()),
                          [] { return 1; });
        const Json reply = late.Handle({"sync", OnServer("SELECT id FROM players").at(0), run.lastToken, body.Dump()});
        EXPECT_EQ(reply["code"], 0) << reply.Dump();
        EXPECT_EQ(ServerRecord(), "<newer");
    }
    GameRun run = Start();
    EXPECT_EQ(Load(), "newer");
}

TEST_F(AccountLibrary, GivesWayToProgressMadeFromACopyOfTheFolder) {
    const TempFolder copy;
    {
        GameRun run = Start();
        Save("stale");
    }
    // Copied only after the run has ended, so that no library is writing to the folder meanwhile.
    // Both folders now hold the same login and the record "stale".
    std::filesystem::copy(folder.Path(), copy.Path());
    {
        GameRun elsewhere(copy.Path(), Server().Url());
        Save("newest");
        elsewhere.Tick(kLongEnough);
    }
    GameRun run = Start();
    EXPECT_EQ(Load(), "newest");
}

TEST_F(AccountLibrary, HaltsWhenOutOfSyncUntilClearedAndThenPullsTheServersRecord) {
    GameRun run = Start();
    Server().RefuseNext(1);
    Save("refused");
    // Twice the usual time, yet "1" is heard once and the server keeps its first record: the
    // library has stopped trying.
    run.Tick(2 * kLongEnough);
    EXPECT_THAT(run.heard, ElementsAre("in", "1"));
    EXPECT_EQ(ServerRecord(), "<new");

    AbNative::x9ab_clearWaitingRestartGame();
    AbLoginNative::x9ablogin_rePull();
    run.Tick(10);
    // The pull replaces the refused save with the server's record, so "refused" is lost on
    // purpose. Later saves go through again.
    EXPECT_EQ(Load(), "new");
    Save("accepted");
    run.Tick(kLongEnough);
    EXPECT_EQ(ServerRecord(), "<accepted");
}

TEST_F(AccountLibrary, RestoresADamagedCopyFromTheOtherSide) {
    {
        GameRun run = Start();
        Save("progress");
        run.Tick(kLongEnough);
    }
    folder.Write("test-account.db", std::string(5000, '?'));
    // The temporary GameRun lives until the end of the whole expression, so Load still finds the
    // libraries installed. The record can only come from the server here, as the local file holds
    // nothing but question marks.
    EXPECT_EQ((Start(), Load()), "progress");
    EXPECT_EQ(folder.Read("test-account.db.damaged"), std::string(5000, '?'));

    // The backend must let go of its database before the file is overwritten. Start creates a new
    // one, which this time gets the record back from the game.
    server.reset();
    serverFolder.Write("backend.db", std::string(5000, '?'));
    EXPECT_EQ((Start(), Load()), "progress");
    EXPECT_EQ(ServerRecord(), "<progress");
}

TEST_F(AccountLibrary, KeepsAWholeRecordWhenKilledWhileSaving) {
    const pid_t game = fork();
    if (game == 0) {
        GameRun run = Start();
        Database disk(folder.File("test-account.db"), "");
        // The first record, "new", has three characters, so the loop ends once one of the long
        // ones is on disk. The letter alternates: 'a' is 0x61, and 0x61 ^ 3 is 0x62, 'b', which
        // the next round turns back. A mixture of two saves would thus show.
        for (char letter = 'a'; !disk.Query("SELECT 1 FROM record WHERE length(text) > 3").Next(); letter ^= 3) {
            Save(std::string(200'000, letter));
            std::this_thread::yield();
        }
        raise(SIGKILL);
    }
    waitpid(game, nullptr, 0);
    GameRun run = Start();
    EXPECT_TRUE(Load() == std::string(200'000, 'a') || Load() == std::string(200'000, 'b'));
}

TEST_F(AccountLibrary, KeepsTheRecordAndTheRequestsOfACommitTogetherWhenKilledAtOnce) {
    const pid_t game = fork();
    if (game == 0) {
        GameRun run = Start();
        // Nothing of a change is on disk before its commit, and all of it is right after.
        AbLoginNative::x9ablogin_saveStringRecord("uncommitted");
        AbNative::x9ab_post("doSign", R"({"signIndex":1})");
        // An assertion that fails in the child would not fail the test. It leaves with _exit
        // instead, and the parent sees a process that was not ended by a signal.
        if (LocalRecord() == "uncommitted")
            _exit(1);
        AbLoginNative::x9ablogin_saveStringRecord("signed");
        AbNative::x9ab_post("saveSchedules", R"({"key":"k"})");
        // One commit covers both saves and both posts, including the request made before the disk
        // was checked. The kill follows at once, so nothing may be left for later.
        AbNative::x9ab_commit();
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    std::vector<AbNative::Outgoing> outbox;
    {
        GameRun run = Start();
        EXPECT_EQ(Load(), "signed");
        outbox = AbNative::x9ab_loadOutbox();
        ASSERT_EQ(outbox.size(), 2U);
        EXPECT_EQ(outbox[0].endpoint, "doSign");
        EXPECT_EQ(outbox[0].body, R"({"signIndex":1})");
        EXPECT_EQ(outbox[1].endpoint, "saveSchedules");
        EXPECT_NE(outbox[0].id, outbox[1].id);
        // Delivered, a request is gone for good once committed.
        AbNative::x9ab_deliver(outbox[0].id);
        AbNative::x9ab_commit();
    }
    GameRun run = Start();
    ASSERT_EQ(AbNative::x9ab_loadOutbox().size(), 1U);
    EXPECT_EQ(AbNative::x9ab_loadOutbox()[0].id, outbox[1].id);
}

TEST_F(AccountLibrary, SendsWhatWasPendingOnceThroughErrorPagesAndRestartsWithOrWithoutTheData) {
    GameRun run = Start();
    Server().SetGarbled(true);
    Save("first");
    AbNative::x9ab_httpAb("confirmed", "{}");
    run.Tick(kLongEnough);
    // Without arguments ElementsAre matches only an empty list: the action is still pending in the
    // game.
    EXPECT_THAT(ServerJournal(), ElementsAre());
    Server().SetGarbled(false);
    run.Tick(kLongEnough);

    RestartServer(true);
    Save("second");
    AbNative::x9ab_httpAb("after restart", "{}");
    run.Tick(kLongEnough);
    EXPECT_THAT(run.heard, ElementsAre("in"));
    EXPECT_EQ(ServerRecord(), "<second");
    EXPECT_THAT(ServerJournal(), ElementsAre("confirmed", "after restart"));

    // A backend that lost everything no longer knows the login.
    RestartServer(false);
    Save("third");
    AbNative::x9ab_httpAb("after loss", "{}");
    run.Tick(kLongEnough);
    // The lost login is reported once as -999, and the action waits until the test clears the halt
    // and logs in again.
    EXPECT_THAT(run.heard, ElementsAre("in", "-999"));
    AbNative::x9ab_clearWaitingRestartGame();
    AbLoginNative::x9ablogin_reLogin();
    run.Tick(kLongEnough);
    EXPECT_THAT(run.heard, ElementsAre("in", "-999", "in"));
    EXPECT_EQ(Load(), "third");
    EXPECT_EQ(ServerRecord(), "<third");
    // The new database starts with an empty journal, so the actions confirmed before the loss are
    // not sent again.
    EXPECT_THAT(ServerJournal(), ElementsAre("after loss"));
}

TEST_F(AccountLibrary, KeepsTheLastWholeCopyOnAFullDiskAndStillSyncs) {
    const std::string big(300'000, 'b');
    // The game runs in a process of its own, with its own disk; the backend here has room. The game is forked before
    // the backend's threads exist, as a lock that one of them held then would stay locked in the copy.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    if (game == 0) {
        // Filled with zeros and read one byte short, so the URL always ends in a zero. The read
        // blocks until the parent has started its backend and written the address.
        std::array<char, 64> url{};
        if (read(channel[0], url.data(), url.size() - 1) <= 0)
            _exit(1);
        GameRun run(folder.Path(), url.data());
        Save("saved");
        run.Tick(kLongEnough);
        // The record reaches the disk some time after the commit. The limit below must not come
        // before that, or there would be no whole copy to keep.
        while (LocalRecord() != "saved")
            std::this_thread::yield();
        // From here no file of the game may grow past 64 KiB, as on a disk that is full.
        std::signal(SIGXFSZ, SIG_IGN);
        // 64 << 10 is 65,536 bytes, far less than the 300,000 of the big record. With SIGXFSZ
        // ignored, a write beyond it fails with an error instead of ending the process.
        const rlimit full{64 << 10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        Save(big);
        AbNative::x9ab_httpAb("while full", "{}");
        run.Tick(kLongEnough);
        std::this_thread::sleep_for(std::chrono::seconds(1)); // The store tries and fails meanwhile.
        raise(SIGKILL);
    }
    const std::string url = Server().Url();
    ASSERT_EQ(write(channel[1], url.data(), url.size()), ssize_t(url.size()));
    int status = 0;
    waitpid(game, &status, 0);
    // Asks for SIGKILL itself, so that a child ended early by another signal or by _exit does not
    // pass.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(LocalRecord(), "saved");
    EXPECT_EQ(ServerRecord(), "<" + big);
    EXPECT_THAT(ServerJournal(), ElementsAre("while full"));

    GameRun run = Start();
    run.Tick(kLongEnough);
    // The local file still held "saved", so the big record has come back from the server.
    EXPECT_EQ(Load(), big);
    EXPECT_THAT(ServerJournal(), ElementsAre("while full"));
}

TEST_F(AccountLibrary, LeavesNoSecretOnDiskAndNoFileThatOthersCanRead) {
    GameRun run = Start();
    run.Tick(kLongEnough);
    for (const TempFolder* place : {&folder, &serverFolder}) {
        for (const auto& file : std::filesystem::directory_iterator(place->Path())) {
            const std::string bytes = place->Read(file.path().filename());
            EXPECT_EQ(bytes.find(run.lastToken), std::string::npos) << file;
            // The same text that GameRun passes to x9ablogin_setNecessaryHeaders. If it is changed
            // there, it must be changed here too, or this check finds nothing whatever is stored.
            EXPECT_EQ(bytes.find("the device"), std::string::npos) << file;
            // An exact comparison: reading and writing for the owner, and not one bit more or
            // less.
            EXPECT_EQ(int(file.status().permissions()), 0600) << file;
        }
    }
}

} // namespace
} // namespace vexa
