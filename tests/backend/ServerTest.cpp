/*
 * Runs a real Server in the test's process and talks to it over loopback sockets, to check limits,
 * deadlines, connection caps and the addresses it goes by. RawClient sends raw bytes and reads
 * until the backend closes; Post and Gzip build what it sends. BackendSocket gives each test its
 * own store and server, while the later tests set up a Server with their own options. The clock
 * handed to the server stands still, but the deadlines for connections run in real time.
 */
#include "backend/Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include <gmock/gmock.h>
#include <zlib.h>

#include "backend/TestStore.h"
#include "support/LogCapture.h"

namespace vexa::backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A client that says exactly what a test tells it to, as slowly as it likes.
class RawClient {
public:
    /// From `source`, an address of the loopback network, such as 127.0.0.2.
    explicit RawClient(int port, const char* source = nullptr) : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The port stays 0, so the system picks a free one and only the address is fixed.
        sockaddr_in from{.sin_family = AF_INET};
        if (source && (inet_pton(AF_INET, source, &from.sin_addr) != 1 ||
                       bind(mSocket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0))
            throw std::runtime_error("cannot bind");
        if (connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~RawClient() { close(mSocket); }
    // A copy would close the same descriptor a second time.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// False once the backend has closed the connection.
    bool Send(std::string_view bytes) { return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

    /// Everything until the backend closes the connection, or what came before the test's patience ran out.
    std::string ReadAll(std::chrono::milliseconds patience = 20s) {
        std::string answer;
        const auto end = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < end) {
            pollfd polled{mSocket, POLLIN, 0};
            // Waits in slices of 50 ms, so that the time limit is looked at again even if nothing
            // arrives.
            if (poll(&polled, 1, 50) <= 0)
                continue;
            char bytes[4096];
            const ssize_t count = recv(mSocket, bytes, sizeof bytes, 0);
            // Zero is an orderly close and leaves the answer as it is. An error is marked, so a
            // test that expects an exact text can tell the two apart.
            if (count <= 0)
                return answer + (count == 0 ? "" : "<reset>");
            answer.append(bytes, count);
        }
        // Tests look for this mark to learn that the backend didn't close in time.
        return answer + "<still open>";
    }

private:
    int mSocket;
};

// Each line in `headers` must bring its own line end. Content-Length always follows, so a caller
// that passes one too sends it twice, as a test below does on purpose.
std::string Post(const std::string& endpoint, const std::string& body, const std::string& headers = "") {
    return fmt::format("POST /trelvan/api/{} HTTP/1.1\r\nHost: x\r\n{}Content-Length: {}\r\n\r\n{}", endpoint, headers,
                       body.size(), body);
}

std::string Gzip(const std::string& text) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the most that the packed text can take, so a single deflate call with
    // Z_FINISH is enough. The string is cut to the real size afterwards.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// TestStore is the first base, so the store is there before the server connects to it and goes
// only after the server has stopped.
class BackendSocket : protected TestStore, public testing::Test {
protected:
    explicit BackendSocket(int perAddress = 64, StoreKind kind = StoreKind::SQLite)
        : TestStore(kind), server(Server::Options{.database = Address(),
                                                  .clock = [] { return Millis(1); },
                                                  .connectionsPerAddress = perAddress,
                                                  .deadline = 1s,
                                                  .workers = 4}) {}

    // Relies on the backend closing the connection after its answer; otherwise each call would
    // take the full 20 seconds.
    std::string Ask(const std::string& request) {
        RawClient client(server.GetOptions().port);
        client.Send(request);
        return client.ReadAll();
    }

    Server server;
};

TEST_F(BackendSocket, AnswersRequestsWholeOrChunkedOrPacked) {
    const std::string login = R"({"deviceId":"d"})";
    EXPECT_THAT(Ask(Post("deviceLogin", login)), HasSubstr(R"("code":0)"));
    EXPECT_THAT(Ask(Post("deviceLogin", Gzip(login), "Content-Encoding: gzip\r\n")), HasSubstr(R"("code":0)"));
    // The chunks split the name deviceId, 4 bytes and then 12 (c), so the login works only if they
    // are joined before parsing.
    const std::string chunked = "POST /trelvan/api/deviceLogin HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                "4\r\n{\"de\r\nc\r\nviceId\":\"d\"}\r\n0\r\n\r\n";
    EXPECT_THAT(Ask(chunked), HasSubstr(R"("code":0)"));
}

TEST_F(BackendSocket, RefusesRequestsThatOutgrowTheirLimitsWithAnError) {
    // These headers come to only 1,680 bytes, less than a tenth of the single long line in the
    // next case: many small ones are refused as well as one big one.
    const std::string manyHeaders = [] {
        std::string headers;
        for (int i = 0; i < 100; ++i)
            headers += fmt::format("X-Filler-{}: {}\r\n", i, i);
        return headers;
    }();
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {Post("doLogin", "", manyHeaders), "HTTP/1.1 431"},
        {Post("doLogin", "", "X-Long: " + std::string(20000, 'a') + "\r\n"), "HTTP/1.1 431"},
        {Post("doLogin", "", "Content-Length: 5\r\n"), "HTTP/1.1 400"},
        {"POST /trelvan/api/doLogin HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
        {"GET /trelvan/api/doLogin HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
    };
    // The third case has two lengths that disagree, 5 and 0. The fourth sends no body at all, so
    // it must be refused by its declared length alone.
    for (const auto& [request, status] : cases) {
        const std::string answer = Ask(request);
        EXPECT_THAT(answer, StartsWith(status)) << request.substr(0, 80);
        EXPECT_THAT(answer, HasSubstr(R"("code":-2)"));
    }
}

/// For what the socket asks of the store.
class BackendSocketOnEitherStore : public BackendSocket, public testing::WithParamInterface<StoreKind> {
protected:
    BackendSocketOnEitherStore() : BackendSocket(64, GetParam()), mKind(GetParam()) {}

    // Skipping here keeps the test's body from running, but the fixture's constructor, and so the
    // server's, has run by then.
    void SetUp() override {
        if (IsMissing(mKind))
            GTEST_SKIP() << "no PostgreSQL server: scripts/test starts one and names it in VEXA_TEST_POSTGRES";
    }

private:
    StoreKind mKind;
};

// The function names the tests after their store instead of by number.
INSTANTIATE_TEST_SUITE_P(Stores, BackendSocketOnEitherStore, testing::Values(StoreKind::SQLite, StoreKind::PostgreSQL),
                         [](const auto& info) { return info.param == StoreKind::SQLite ? "SQLite" : "PostgreSQL"; });

TEST_P(BackendSocketOnEitherStore, UnpacksABodyOnlyOnceItsTokenHolds) {
    const std::string answer = Ask(Post("deviceLogin", R"({"deviceId":"d"})"));
    // The body starts after the blank line, 4 bytes past where it is found. Its `data` is a string
    // that holds JSON itself, hence the second Parse.
    const Json login = Json::Parse(Json::Parse(answer.substr(answer.find("\r\n\r\n") + 4))["data"].AsString());
    const std::string signedIn =
        fmt::format("userid: {}\r\ntoken: {}\r\n", login["userId"].AsString(), login["token"].AsString());
    const std::string packed = "Content-Encoding: gzip\r\n";
    // Five megabytes of spaces pack into a few kilobytes, but unpack past the limit.
    const std::string bomb = Gzip(std::string(5 << 20, ' '));
    // The same bomb tells the order of the checks: without a token or with a forged one the answer
    // is -999, so the size never came up. Only with a valid token does it get as far as 413. The
    // small packed score shows that unpacking works for a signed-in user.
    const struct {
        std::string request;
        const char* status;
        const char* code;
    } cases[] = {
        {Post("doLogin", bomb, packed), "HTTP/1.1 200", R"("code":-999)"},
        {Post("doLogin", bomb, "userid: 1\r\ntoken: forged\r\n" + packed), "HTTP/1.1 200", R"("code":-999)"},
        {Post("doLogin", bomb, signedIn + packed), "HTTP/1.1 413", R"("code":-2)"},
        {Post("saveClassicBestScore", Gzip(R"({"bestScore":5})"), signedIn + packed), "HTTP/1.1 200", R"("code":0)"},
        // A login has no token, and no use for more than a device id.
        {Post("deviceLogin", Gzip(R"({"deviceId":"d","x":")" + std::string(100 << 10, ' ') + "\"}"), packed),
         "HTTP/1.1 413", R"("code":-2)"},
    };
    for (const auto& [request, status, code] : cases) {
        const std::string answer = Ask(request);
        EXPECT_THAT(answer, StartsWith(status)) << request.substr(0, 100);
        EXPECT_THAT(answer, HasSubstr(code)) << request.substr(0, 100);
    }
}

TEST_F(BackendSocket, LogsRefusalsWithTheirAddress) {
    // Captures only from here on, after the fixture has started its server.
    const LogCapture log;
    Ask(Post("doLogin", "", "X-Long: " + std::string(20000, 'a') + "\r\n"));
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr("431"), HasSubstr("127.0.0.1"))));
}

TEST_F(BackendSocket, StopsReadingHeadersThatNeverEnd) {
    RawClient client(server.GetOptions().port);
    client.Send("POST /trelvan/api/doLogin HTTP/1.1\r\n");
    const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
    // Each line is 1,012 bytes. The loop should end because Send fails, not because 100 MiB have
    // gone.
    size_t sent = 0;
    // The backend answers and closes long before this is through; the old one read all of it into memory.
    while (sent < (100 << 20) && client.Send(line))
        sent += line.size();
    EXPECT_LT(sent, 100u << 20);
    // The answer must get through although the client was still sending. Only its start is
    // compared, since a reset may follow it.
    EXPECT_THAT(client.ReadAll(), StartsWith("HTTP/1.1 431"));
}

TEST_F(BackendSocket, DropsDawdlingConnectionsAfterTheirDeadlineWhileServingOthers) {
    std::vector<std::unique_ptr<RawClient>> dawdlers;
    // Three times as many as the 4 workers, so if each held on to a worker, the logins below would
    // have to wait.
    for (int i = 0; i < 12; ++i) {
        dawdlers.push_back(std::make_unique<RawClient>(server.GetOptions().port));
        dawdlers.back()->Send("POST /trelvan/api/doLogin HTTP/1.1\r\n");
    }
    std::atomic<bool> isDone = false;
    // A header line now and then would keep each read of the old backend from timing out, forever.
    std::jthread drip([&] {
        for (int line = 0; !isDone; ++line) {
            for (auto& dawdler : dawdlers)
                dawdler->Send(fmt::format("X-Line-{}: 1\r\n", line));
            // About ten lines fit into the deadline of one second, so a deadline that each line
            // renewed would never pass.
            std::this_thread::sleep_for(100ms);
        }
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Ask(Post("deviceLogin", R"({"deviceId":"d"})")), HasSubstr(R"("code":0)"));
    // How the connection ends doesn't matter here, with an answer, without one or by a reset, as
    // long as it ends within ReadAll's patience.
    for (auto& dawdler : dawdlers)
        EXPECT_THAT(dawdler->ReadAll(), testing::Not(HasSubstr("<still open>")));
    // The thread is joined when `drip` is destroyed, which would wait forever without this. It is
    // declared last, so it ends before the flag and the clients it uses.
    isDone = true;
}

class BackendSocketWithCap : public BackendSocket {
protected:
    // Three connections for each address or network, few enough to fill by hand.
    BackendSocketWithCap() : BackendSocket(3) {}
};

TEST_F(BackendSocketWithCap, CountsTheConnectionsOfANetworkTogether) {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (const char* source : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        idle.push_back(std::make_unique<RawClient>(server.GetOptions().port, source));
    RawClient sameNetwork(server.GetOptions().port, "127.0.0.5");
    sameNetwork.Send(Post("deviceLogin", R"({"deviceId":"d"})"));
    EXPECT_THAT(sameNetwork.ReadAll(), StartsWith("HTTP/1.1 503"));
    RawClient otherNetwork(server.GetOptions().port, "127.0.1.5");
    otherNetwork.Send(Post("deviceLogin", R"({"deviceId":"d"})"));
    EXPECT_THAT(otherNetwork.ReadAll(), StartsWith("HTTP/1.1 200"));
}

TEST_F(BackendSocketWithCap, TurnsAwayAnAddressThatHoldsTooManyConnections) {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 3; ++i)
        idle.push_back(std::make_unique<RawClient>(server.GetOptions().port));
    // The first three still count until the backend has dropped them.
    EXPECT_THAT(Ask(Post("deviceLogin", R"({"deviceId":"d"})")), StartsWith("HTTP/1.1 503"));
    idle.clear();
    std::string answer;
    // Closing our end frees a place only once the backend has noticed, so this asks again for up
    // to 100 times, 20 ms apart, rather than count on a single wait.
    for (int attempt = 0; attempt < 100 && !answer.starts_with("HTTP/1.1 200"); ++attempt) {
        std::this_thread::sleep_for(20ms);
        answer = Ask(Post("deviceLogin", R"({"deviceId":"d"})"));
    }
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
}

} // namespace
} // namespace vexa::backend

namespace vexa::backend {
namespace {

// An IPv4 address written as IPv6 counts by its IPv4 network, so a client can't get a second count
// through the other notation. An empty address stays empty.
TEST(BackendNetworks, AreA24ForIpv4AndA64ForIpv6) {
    const struct {
        const char* address;
        const char* network;
    } cases[] = {
        {"203.0.113.9", "203.0.113.0/24"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"::ffff:198.51.100.7", "198.51.100.0/24"},
        {"::1", "::/64"},
        {"", ""},
    };
    for (const auto& [address, network] : cases)
        EXPECT_EQ(NetworkOf(address), network) << address;
}

TEST(BackendAtItsCap, MakesRoomByClosingTheOldestConnectionStillSendingItsRequest) {
    // A deadline far past the test's patience: the old backend answered the newcomer only once one had passed.
    Server server(Server::Options{
        .clock = [] { return Millis(1); }, .connectionsPerAddress = 0, .maxConnections = 8, .deadline = 60s});
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 8; ++i)
        silent.push_back(std::make_unique<RawClient>(server.GetOptions().port));
    RawClient newcomer(server.GetOptions().port);
    newcomer.Send(Post("deviceLogin", R"({"deviceId":"d"})"));
    EXPECT_THAT(newcomer.ReadAll(), HasSubstr(R"("code":0)"));
    // Exactly empty: the oldest connection was closed in an orderly way, with no answer and no
    // reset. `silent` keeps the order of connecting, so its front is the oldest.
    EXPECT_EQ(silent.front()->ReadAll(), "");
}

TEST(BackendAtItsCap, MakesRoomByClosingAConnectionWhoseAnswerIsOut) {
    Server server(Server::Options{
        .clock = [] { return Millis(1); }, .connectionsPerAddress = 0, .maxConnections = 8, .deadline = 60s});
    // Each has its answer, and holds its end of the connection open without a word more.
    std::vector<std::unique_ptr<RawClient>> answered;
    // Waiting for each answer before opening the next connection makes sure that all eight have
    // theirs when the newcomer arrives.
    for (int i = 0; i < 8; ++i) {
        answered.push_back(std::make_unique<RawClient>(server.GetOptions().port));
        answered.back()->Send("GET / HTTP/1.1\r\n\r\n");
        EXPECT_THAT(answered.back()->ReadAll(), StartsWith("HTTP/1.1 404"));
    }
    // The eight clients are still open on their side, so the newcomer gets in only if the backend
    // lets go of one by itself.
    RawClient newcomer(server.GetOptions().port);
    newcomer.Send(Post("deviceLogin", R"({"deviceId":"d"})"));
    EXPECT_THAT(newcomer.ReadAll(), HasSubstr(R"("code":0)"));
}

TEST(BackendAtItsCap, GivesHeadersAShortDeadlineNearIt) {
    Server server(Server::Options{.clock = [] { return Millis(1); },
                                  .connectionsPerAddress = 0,
                                  .maxConnections = 4,
                                  .deadline = 60s,
                                  .headerDeadline = 0s});
    std::vector<std::unique_ptr<RawClient>> silent;
    // Three of four places: near the cap, but not at it. Their headers lack the blank line at the
    // end, so they count as unfinished.
    for (int i = 0; i < 3; ++i) {
        silent.push_back(std::make_unique<RawClient>(server.GetOptions().port));
        silent.back()->Send("POST /trelvan/api/doLogin HTTP/1.1\r\n");
    }
    // The ordinary deadline of 60 seconds is longer than ReadAll's 20, so only the header deadline
    // can end these in time.
    for (auto& client : silent)
        EXPECT_THAT(client->ReadAll(), testing::Not(HasSubstr("<still open>")));
}

TEST(BackendBehindAProxy, CountsNewAccountsByTheAddressThatTheProxySaw) {
    Server server(Server::Options{.clock = [] { return Millis(1); }, .isProxied = true});
    // Each device number is used once, so each successful login makes a new account. The doubled
    // braces are fmt's way to write single ones.
    const auto logIn = [&](int device, const std::string& forwarded) {
        RawClient client(server.GetOptions().port);
        client.Send(Post("deviceLogin", fmt::format(R"({{"deviceId":"d{}"}})", device),
                         "X-Forwarded-For: " + forwarded + "\r\n"));
        return client.ReadAll().find(R"("code":0)") != std::string::npos;
    };
    int fromMany = 0;
    // The first address is the same in all 100 and only the last differs. All must pass, so the
    // last one is what counts.
    for (int i = 0; i < 100; ++i)
        fromMany += logIn(i, fmt::format("203.0.113.9, 10.0.{}.{}", i / 250, i % 250));
    EXPECT_EQ(fromMany, 100);
    int fromOne = 0;
    for (int i = 100; i < 200; ++i)
        fromOne += logIn(i, "198.51.100.7");
    EXPECT_LT(fromOne, 100);
    // A client's own line first, then the proxy's line, which a proxy may add rather than extend the client's.
    int forged = 0;
    for (int i = 200; i < 300; ++i)
        forged += logIn(i, fmt::format("10.1.{}.{}\r\nX-Forwarded-For: 198.51.100.8", i / 250, i % 250));
    EXPECT_LT(forged, 100);
}

TEST(BackendBehindAProxy, RefusesAForwardedAddressThatIsNoIpAddressAndLogsNoneOfIt) {
    const LogCapture log;
    Server server(Server::Options{.clock = [] { return Millis(1); }, .isProxied = true});
    const auto ask = [&](const std::string& forwarded, const std::string& body, const std::string& headers) {
        RawClient client(server.GetOptions().port);
        client.Send(Post("deviceLogin", body, headers + "X-Forwarded-For: " + forwarded + "\r\n"));
        return client.ReadAll();
    };
    // What a proxy writes, with or without the port.
    for (const char* address : {"203.0.113.9", "203.0.113.9:443", "[2001:db8::1]:443", "10.0.0.1, 2001:DB8:0::1"})
        EXPECT_THAT(ask(address, R"({"deviceId":"d"})", ""), HasSubstr(R"("code":0)")) << address;
    // Each with a login too big once unpacked, which would be refused and logged with its address (the first in a
    // second, as the log has it).
    const std::string bomb = Gzip(std::string(1 << 20, ' '));
    // Text that would pass for a line of the log itself if it were copied there.
    const std::string forgery = "refused a gift code from 198.51.100.7";
    // A carriage return, terminal codes that erase the line and go back to its start, and a zero
    // byte could each hide what stands before the forgery. The length 12 is needed to keep that
    // zero byte, where the string would otherwise end. The answer is 400 and not the 413 of a
    // login too big, so the address is checked first.
    for (const std::string& forged :
         std::vector<std::string>{"203.0.113.9\r" + forgery, "203.0.113.9\x1b[2K\x1b[1G" + forgery,
                                  std::string("203.0.113.9\0", 12) + forgery, "example.org"})
        EXPECT_THAT(ask(forged, bomb, "Content-Encoding: gzip\r\n"), StartsWith("HTTP/1.1 400")) << forged;
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(forgery))));
    // The refusal is logged under the address of the connection itself. This also makes sure that
    // the log isn't empty, in which case the check above would pass for nothing.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("from 127.0.0.1")));
}

} // namespace
} // namespace vexa::backend
