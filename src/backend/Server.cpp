/*
 * Serves the game's HTTP API with one loop thread that owns the connections and a set of workers
 * that compute the answers. The loop polls non-blocking sockets and gathers bytes until a request
 * is complete, then queues it as a Job; a worker passes it to the Api, queues the response and
 * wakes the loop through an eventfd. Each connection carries one request and moves through the
 * phases in order. Jobs and answers name their connection by id, so workers never touch one. The
 * mutex covers the two queues and the stop flag, nothing else.
 */
#include "backend/Server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

#include <fmt/core.h>

#include "backend/HttpRequest.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kApiPath = "/trelvan/api/";
/// A login has no token to check before its body is unpacked, and needs no more than this.
constexpr size_t kMaxUnpackedLoginBytes = 64 << 10;
constexpr size_t kReadBytes = 1 << 16;
constexpr int kHttpOk = 200;
constexpr int kMalformed = 400;
constexpr int kBodyTooLarge = 413;
constexpr int kNotFound = 404;
constexpr int kBadGateway = 502;
constexpr int kUnavailable = 503;

std::string PathIn(const std::string& folder, const char* file) {
    if (folder.empty())
        return "";
    // True only when a folder was really made, so the permissions of one that already exists are
    // left as they are.
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder + "/" + file;
}

const char* Reason(int status) {
    switch (status) {
    case kHttpOk:
        return "OK";
    case kMalformed:
        return "Bad Request";
    case kNotFound:
        return "Not Found";
    case kBodyTooLarge:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case kBadGateway:
        return "Bad Gateway";
    case kUnavailable:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

/// Every answer closes its connection, so that nothing waits on an idle one.
std::string Response(int status, std::string_view type, std::string_view content) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, Reason(status), type, content.size(), content);
}

std::string JsonResponse(int status, const Json& envelope) {
    return Response(status, "application/json", envelope.Dump());
}

// Taken from the steady clock, so intervals between notes stay right when the system's time is
// set.
Millis SteadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now().time_since_epoch()).count();
}

std::string AddressOf(const sockaddr_storage& peer) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* where = peer.ss_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                            : &reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    return inet_ntop(peer.ss_family, where, text.data(), text.size()) ? text.data() : "";
}

// Owns one file descriptor and closes it when destroyed; -1 stands for none, and is what a move
// leaves behind.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : mFd(fd) {}
    Descriptor(Descriptor&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The descriptor held before is not closed here but when `other` is destroyed.
        std::swap(mFd, other.mFd);
        return *this;
    }
    ~Descriptor() {
        if (mFd >= 0)
            close(mFd);
    }
    int Get() const { return mFd; }

private:
    int mFd;
};

Descriptor OpenSocket(const std::string& host, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    // Frees the address list on every way out, the throw below included.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    // Non-blocking, because Accept calls accept4 until it fails; on a blocking socket that last
    // call would hang the loop thread and every client with it.
    Descriptor socket(::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Without SO_REUSEPORT, a second server cannot take a share of the port.
    const int on = 1;
    // Lets a restarted server bind while connections of the one before linger in TIME_WAIT. If the
    // socket could not be made, this call merely fails and the test below reports it.
    setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The system's backlog: a short one drops connections under load, and the client waits seconds to try again.
    if (socket.Get() < 0 || bind(socket.Get(), found->ai_addr, found->ai_addrlen) != 0 ||
        listen(socket.Get(), SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return socket;
}

// Asks the system rather than the options, because with port 0 the system picks a free port at
// bind.
int PortOf(const Descriptor& socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// The address as the system writes it, or empty for a text that is not an IP address, which is never logged or
/// counted as it is: it could hold control characters that forge lines in the log. A proxy may add the port.
std::string IpAddressIn(std::string_view text) {
    std::string address(text);
    // Brackets mark an IPv6 address that may have a port after it. Without brackets, exactly one
    // colon means IPv4 with a port, since IPv6 text has at least two.
    if (address.starts_with('[') && address.find(']') != std::string::npos)
        address = address.substr(1, address.find(']') - 1);
    else if (std::ranges::count(address, ':') == 1)
        address.resize(address.find(':'));
    // inet_pton stops at a zero byte and would accept a good address with anything behind it.
    if (address.find('\0') != std::string::npos)
        return "";
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    std::array<char, INET6_ADDRSTRLEN> written{};
    // Writing the parsed bytes back gives each address a single spelling, so one client is not
    // counted or logged under several.
    for (const int family : {AF_INET, AF_INET6})
        if (inet_pton(family, address.c_str(), bytes.data()) == 1 &&
            inet_ntop(family, bytes.data(), written.data(), written.size()))
            return written.data();
    return "";
}

} // namespace

/// An open socket, the thread that gathers requests on it and the workers that answer them.
class Server::Listener {
public:
    // The socket is opened before any thread exists, so a port that is taken throws with nothing
    // to stop. The threads start in the body, once all members are built, and one worker runs even
    // if the options ask for none.
    Listener(Api& api, const std::atomic<bool>& isGarbled, const Options& options)
        : mApi(api), mIsGarbled(isGarbled), mOptions(options), mSocket(OpenSocket(options.host, options.port)),
          mPort(PortOf(mSocket)), mWake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        for (int i = 0; i < std::max(options.workers, 1); ++i)
            mWorkers.emplace_back([this] { Work(); });
        mLoop = std::jthread([this] { Loop(); });
    }

    ~Listener() {
        {
            // Set under the lock: otherwise a worker could find the flag false, miss the
            // notification and then sleep for good.
            const std::scoped_lock lock(mMutex);
            mIsStopping = true;
        }
        mHasWork.notify_all();
        Wake();
        mLoop.join();
        // Joins the workers, each after the answer it is busy with. They may still call Wake, so
        // the eventfd has to outlive them; jobs left in the queue are dropped.
        mWorkers.clear();
    }

    int Port() const { return mPort; }

private:
    /// Closing: the answer is out, and what the client still sends is read and thrown away for a while, so that the
    /// system does not reset the connection under an answer the client has not read yet.
    enum class Phase { Reading, Working, Writing, Closing };

    struct Connection {
        Descriptor socket;
        std::string address;
        // The key under which this connection is counted in mPerNetwork.
        std::string network;
        SteadyClock::time_point connectedAt;
        // Set on accepting and again when the answer starts. Arriving bytes do not extend it, so a
        // client that sends a little at a time gains nothing.
        SteadyClock::time_point deadline;
        Phase phase = Phase::Reading;
        RequestReader reader;
        std::string output;
        size_t written = 0;
        size_t discarded = 0;
    };

    // Carries its own copy of the address because the connection map belongs to the loop thread.
    struct Job {
        std::uint64_t connection;
        HttpRequest request;
        std::string address;
    };

    // Wakes that come before the loop reads the eventfd merge into one. A write that fails because
    // the counter is full does no harm, as the descriptor is readable then anyway.
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto ignored = write(mWake.Get(), &one, sizeof one);
    }

    bool IsStopping() {
        const std::scoped_lock lock(mMutex);
        return mIsStopping;
    }

    void Loop() {
        std::vector<pollfd> polled;
        std::vector<std::uint64_t> ids;
        while (!IsStopping()) {
            polled.clear();
            ids.clear();
            // Slot 0 is the eventfd and slot 1 the listening socket; from slot 2 on, polled[i + 2]
            // belongs to ids[i].
            polled.push_back({mWake.Get(), POLLIN, 0});
            const bool accepts = SteadyClock::now() >= mAcceptsAgainAt;
            polled.push_back({mSocket.Get(), short(accepts ? POLLIN : 0), 0});
            for (const auto& [id, connection] : mConnections) {
                // Left out altogether, not just polled for nothing: poll reports a hang-up even
                // when no event is asked for, and would return at once, over and over, until the
                // answer came.
                if (connection.phase == Phase::Working)
                    continue;
                polled.push_back(
                    {connection.socket.Get(), short(connection.phase == Phase::Writing ? POLLOUT : POLLIN), 0});
                ids.push_back(id);
            }
            poll(polled.data(), polled.size(), WaitMillis());
            if (polled[0].revents & POLLIN)
                TakeAnswers();
            if (polled[1].revents & POLLIN)
                Accept();
            for (size_t i = 0; i < ids.size(); ++i)
                if (polled[i + 2].revents)
                    Serve(ids[i]);
            DropLate();
        }
        // Closes the remaining sockets on the thread that owns them.
        mConnections.clear();
    }

    // Rounds up, because 0.4 ms cut to 0 would make the loop spin until the deadline. A deadline
    // already past is raised to 0, since poll takes a negative wait as endless. The one-second cap
    // bounds how late the loop notices what is not counted here: the header deadline and the end
    // of a pause in accepting.
    int WaitMillis() const {
        constexpr int kMost = 1000;
        auto wait = std::chrono::milliseconds(kMost);
        const auto now = SteadyClock::now();
        for (const auto& [id, connection] : mConnections)
            if (connection.phase != Phase::Working)
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(connection.deadline - now));
        return int(std::max<std::int64_t>(wait.count(), 0));
    }

    void Accept() {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t length = sizeof peer;
            Descriptor socket(
                accept4(mSocket.Get(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (socket.Get() < 0) {
                // Until a connection closes, or for a while, the queue waits in the system rather than spin this loop.
                if (errno == EMFILE || errno == ENFILE)
                    mAcceptsAgainAt = SteadyClock::now() + std::chrono::milliseconds(100);
                return;
            }
            std::string address = AddressOf(peer);
            std::string network = NetworkOf(address);
            // Tested before MakeRoom, so a network that is over its own limit cannot push out
            // somebody else's connection. A limit of 0 or less turns the test off. On `continue`
            // the Descriptor closes the socket.
            const auto held = mPerNetwork.find(network);
            if (mOptions.connectionsPerAddress > 0 && held != mPerNetwork.end() &&
                held->second >= mOptions.connectionsPerAddress) {
                TurnAway(socket, address, "a connection (too many from its network)");
                continue;
            }
            if (mConnections.size() >= mOptions.maxConnections && !MakeRoom()) {
                TurnAway(socket, address, "a connection (too many in all)");
                continue;
            }
            const int on = 1;
            // Without this, a small last piece of an answer could be held back until the client
            // acknowledges the piece before it.
            setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // Has to come before `network` is moved into the connection; Drop takes the count
            // back.
            ++mPerNetwork[network];
            const auto now = SteadyClock::now();
            mConnections.try_emplace(mNextId++, Connection{.socket = std::move(socket),
                                                           .address = std::move(address),
                                                           .network = std::move(network),
                                                           .connectedAt = now,
                                                           .deadline = now + mOptions.deadline});
        }
    }

    void TurnAway(const Descriptor& socket, const std::string& address, std::string_view what) {
        // Told in one write to a socket that has room for it; a client that will not read it loses nothing.
        const std::string busy =
            JsonResponse(kUnavailable, mApi.ErrorEnvelope(Code::ServerError, "too many connections"));
        [[maybe_unused]] const auto ignored = send(socket.Get(), busy.data(), busy.size(), MSG_NOSIGNAL);
        mRefusals.Note(what, address, SteadyMillis());
    }

    /// Makes room for a new connection at the cap, so that silent ones cannot keep everybody else out: one whose
    /// answer is out loses nothing, and goes first; else the one that has taken longest over its request. False when
    /// every one is being answered.
    bool MakeRoom() {
        // The ids rise with time.
        const auto oldestIn = [this](Phase phase) {
            return std::ranges::find(mConnections, phase, [](const auto& entry) { return entry.second.phase; });
        };
        if (const auto answered = oldestIn(Phase::Closing); answered != mConnections.end()) {
            // Noted before Drop, which destroys the address that is passed here.
            mRefusals.Note("to keep a connection past its answer, at the cap,", answered->second.address,
                           SteadyMillis());
            Drop(answered->first);
            return true;
        }
        const auto oldest = oldestIn(Phase::Reading);
        if (oldest == mConnections.end())
            return false;
        mRefusals.Note("to keep the oldest connection still sending, at the cap,", oldest->second.address,
                       SteadyMillis());
        Drop(oldest->first);
        return true;
    }

    void Serve(std::uint64_t id) {
        // TakeAnswers or Accept may have dropped it earlier in the same turn. Ids are not reused,
        // so an old one cannot reach a newer connection.
        const auto found = mConnections.find(id);
        if (found == mConnections.end())
            return;
        Connection& connection = found->second;
        if (connection.phase == Phase::Reading)
            Read(id, connection);
        else if (connection.phase == Phase::Writing)
            Write(id, connection);
        else
            Discard(id, connection);
    }

    // Ends when the client closes, on an error, or after more than 4 * 65,536 = 262,144 bytes. A
    // client that does none of these is dropped at the deadline set for its answer.
    void Discard(std::uint64_t id, Connection& connection) {
        constexpr size_t kMostDiscarded = 4 * kReadBytes;
        std::array<char, kReadBytes> bytes;
        const ssize_t count = recv(connection.socket.Get(), bytes.data(), bytes.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        connection.discarded += size_t(std::max<ssize_t>(count, 0));
        if (count <= 0 || connection.discarded > kMostDiscarded)
            Drop(id);
    }

    void Close(Connection& connection) {
        // Closes the sending half only: the client sees the end of the answer, while Discard can
        // go on reading.
        shutdown(connection.socket.Get(), SHUT_WR);
        connection.phase = Phase::Closing;
    }

    // Takes one buffer per turn of the loop, so a client with a large body cannot hold up the
    // others.
    void Read(std::uint64_t id, Connection& connection) {
        std::array<char, kReadBytes> bytes;
        const ssize_t count = recv(connection.socket.Get(), bytes.data(), bytes.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0)
            return Drop(id);
        const RequestReader::State state = connection.reader.Add({bytes.data(), size_t(count)});
        // Answered by the loop itself, without a worker. Write may drop the connection, so the
        // reference must not be used after it, hence the return.
        if (state == RequestReader::State::Refused) {
            NoteRefusal(connection.reader.RefusalStatus(), connection.address);
            const Json envelope = mApi.ErrorEnvelope(Code::BadRequest, connection.reader.RefusalReason());
            StartWriting(connection, JsonResponse(connection.reader.RefusalStatus(), envelope));
            return Write(id, connection);
        }
        // A client that asked for this interim reply holds its body back until it comes.
        if (connection.reader.TakeContinueWanted())
            connection.output = "HTTP/1.1 100 Continue\r\n\r\n";
        if (!connection.output.empty())
            SendSome(connection);
        if (state == RequestReader::State::Complete) {
            // From here on the loop neither polls the connection nor applies its deadline, until
            // the answer comes back.
            connection.phase = Phase::Working;
            {
                const std::scoped_lock lock(mMutex);
                // The request can be moved out because the reader is not used again: the
                // connection closes after one answer.
                mJobs.push_back({id, std::move(connection.reader.Request()), connection.address});
            }
            mHasWork.notify_one();
        }
    }

    void NoteRefusal(int status, const std::string& address) {
        mRefusals.Note(fmt::format("a request ({} {})", status, Reason(status)), address, SteadyMillis());
    }

    void StartWriting(Connection& connection, std::string response) {
        // The phase comes first, since SendSome clears what it has sent while the phase is
        // Reading. The deadline starts afresh, so the time a worker took does not shorten the time
        // for sending.
        connection.phase = Phase::Writing;
        connection.output = std::move(response);
        connection.written = 0;
        connection.deadline = SteadyClock::now() + mOptions.deadline;
        SendSome(connection);
    }

    /// False once the connection cannot take more.
    bool SendSome(Connection& connection) {
        while (connection.written < connection.output.size()) {
            // MSG_NOSIGNAL turns a client that has gone into an error return; without it SIGPIPE
            // would end the process by default.
            const ssize_t count = send(connection.socket.Get(), connection.output.data() + connection.written,
                                       connection.output.size() - connection.written, MSG_NOSIGNAL);
            if (count < 0)
                return errno == EAGAIN || errno == EINTR;
            connection.written += size_t(count);
        }
        if (connection.phase == Phase::Reading) {
            // The interim reply is out; if it stayed here, the next Read would send it again.
            connection.output.clear();
            connection.written = 0;
        }
        return true;
    }

    // Also called right after StartWriting has sent what it could, so that a short answer moves on
    // to Closing without another poll. The connection may be gone on return.
    void Write(std::uint64_t id, Connection& connection) {
        if (!SendSome(connection))
            Drop(id);
        else if (connection.written == connection.output.size())
            Close(connection);
    }

    void TakeAnswers() {
        std::uint64_t count = 0;
        // Resets the counter before the queue is emptied. The other way round, an answer queued in
        // between would lose its wake and lie there until something else ended the poll.
        [[maybe_unused]] const auto ignored = read(mWake.Get(), &count, sizeof count);
        std::deque<std::pair<std::uint64_t, std::string>> answers;
        {
            const std::scoped_lock lock(mMutex);
            answers.swap(mAnswers);
        }
        for (auto& [id, response] : answers) {
            const auto found = mConnections.find(id);
            if (found == mConnections.end())
                continue;
            StartWriting(found->second, std::move(response));
            Write(id, found->second);
        }
    }

    void DropLate() {
        const auto now = SteadyClock::now();
        // Near the cap, a client that is still on its headers after a short while is more likely to hold a
        // connection than to use it.
        const bool isCrowded = mConnections.size() * 4 >= mOptions.maxConnections * 3;
        std::vector<std::uint64_t> late;
        for (const auto& [id, connection] : mConnections)
            if ((connection.phase != Phase::Working && connection.deadline <= now) ||
                (isCrowded && connection.phase == Phase::Reading && !connection.reader.HasHeaders() &&
                 connection.connectedAt + mOptions.headerDeadline <= now))
                late.push_back(id);
        // Dropped in a second pass, because Drop erases from the map that the first one walks.
        for (const std::uint64_t id : late)
            Drop(id);
    }

    void Drop(std::uint64_t id) {
        const auto found = mConnections.find(id);
        if (found == mConnections.end())
            return;
        // A descriptor is about to come free, so a pause after running out of them ends at once.
        mAcceptsAgainAt = {};
        // Entries that fall to zero are erased, or the map would grow with every network ever
        // seen. This comes before the connection is erased, because its `network` is the key.
        if (--mPerNetwork[found->second.network] == 0)
            mPerNetwork.erase(found->second.network);
        mConnections.erase(found);
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mMutex);
                mHasWork.wait(lock, [this] { return mIsStopping || !mJobs.empty(); });
                // Stopping goes ahead of jobs that are still queued.
                if (mIsStopping)
                    return;
                job = std::move(mJobs.front());
                mJobs.pop_front();
            }
            // Runs without the lock, so a slow request holds up neither the loop nor the other
            // workers.
            std::string response = Answer(job.request, job.address);
            {
                const std::scoped_lock lock(mMutex);
                mAnswers.emplace_back(job.connection, std::move(response));
            }
            // Comes after the answer is queued; an earlier wake could find the queue empty and be
            // spent.
            Wake();
        }
    }

    std::string Answer(HttpRequest& request, const std::string& peer) {
        // Must match the whole name, so an empty one, or one with a slash, is refused. A path
        // outside kApiPath arrives here as an empty name.
        static const std::regex kEndpoint(R"(\w{1,64})");
        if (mIsGarbled)
            return Response(kBadGateway, "text/html", "<html><body><h1>502 Bad Gateway</h1></body></html>");
        const std::string address = ClientOf(request, peer);
        if (address.empty()) {
            NoteRefusal(kMalformed, peer);
            return JsonResponse(kMalformed,
                                mApi.ErrorEnvelope(Code::BadRequest, "the forwarded address is not an IP address"));
        }
        // Without a question mark, find gives npos and the whole path is kept. A path of kApiPath
        // plus "deviceLogin?x=1" yields "deviceLogin".
        const std::string path = request.path.substr(0, request.path.find('?'));
        const std::string endpoint = path.starts_with(kApiPath) ? path.substr(kApiPath.size()) : "";
        if (request.method != "POST" || !std::regex_match(endpoint, kEndpoint))
            return JsonResponse(kNotFound, mApi.ErrorEnvelope(Code::BadRequest, "not a request of this API"));
        if (request.Header("content-type").starts_with("multipart/form-data"))
            return JsonResponse(kHttpOk, mApi.ErrorEnvelope(Code::BadRequest, "the body is too large or unreadable"));
        if (request.IsPacked()) {
            // Unpacking costs far more than the bytes that ask for it, so it waits for the token, here, where it holds
            // no other client up.
            const bool isLogin = endpoint == "deviceLogin";
            if (!isLogin && !mApi.IsSignedIn(request.Header("userid"), request.Header("token")))
                return JsonResponse(kHttpOk, mApi.ErrorEnvelope(Code::BadToken, "not logged in"));
            if (!request.Unpack(isLogin ? kMaxUnpackedLoginBytes : RequestReader::kMaxBodyBytes)) {
                NoteRefusal(kBodyTooLarge, address);
                return JsonResponse(kBodyTooLarge,
                                    mApi.ErrorEnvelope(Code::BadRequest, "the body is too large or unreadable"));
            }
        }
        return JsonResponse(
            kHttpOk, mApi.Handle({endpoint, request.Header("userid"), request.Header("token"), request.body, address}));
    }

    /// Behind a proxy, the address that the proxy itself saw: the last that was added to X-Forwarded-For. Empty
    /// when that is not an IP address.
    std::string ClientOf(const HttpRequest& request, const std::string& peer) const {
        // Without a proxy the header is ignored, since any client can write what it likes there.
        if (!mOptions.isProxied)
            return peer;
        const std::string forwarded = request.Header("x-forwarded-for");
        // With no comma, rfind gives npos, and adding 1 wraps it to 0, so the whole header is
        // taken.
        const std::string_view last = text::Trim(std::string_view(forwarded).substr(forwarded.rfind(',') + 1));
        // A missing or blank header falls back to the peer, while text that is not an address
        // gives an empty result, which Answer refuses.
        return last.empty() ? peer : IpAddressIn(last);
    }

    Api& mApi;
    const std::atomic<bool>& mIsGarbled;
    // A copy, so the port that SetListening stores in the Server's options later does not change
    // it.
    const Options mOptions;
    Descriptor mSocket;
    int mPort;
    Descriptor mWake;

    // The loop's own.
    std::map<std::uint64_t, Connection> mConnections;
    std::map<std::string, int> mPerNetwork;
    std::uint64_t mNextId = 1;
    SteadyClock::time_point mAcceptsAgainAt;

    // Used by the loop and by the workers without mMutex, so it has to cope with calls from
    // several threads at once.
    RefusalLog mRefusals;

    std::mutex mMutex;
    std::condition_variable mHasWork;
    bool mIsStopping = false;
    std::deque<Job> mJobs;
    std::deque<std::pair<std::uint64_t, std::string>> mAnswers;
    std::vector<std::jthread> mWorkers;
    std::jthread mLoop;
};

// A database path given in the options wins over the data folder. The later arguments read
// mOptions, as the parameter has been moved from by then.
Server::Server(Options options)
    : mOptions(std::move(options)),
      mApi(mOptions.database.empty() ? PathIn(mOptions.dataFolder, "backend.db") : mOptions.database,
           Rules::Load(PathIn(mOptions.dataFolder, "backend-rules.json")), mOptions.clock, mOptions.recoversDamage,
           mOptions.workers) {
    SetListening(true);
}

// Defined here because destroying the listener needs its full type.
Server::~Server() = default;

std::string Server::Url() const {
    return fmt::format("http://{}:{}", mOptions.host, mOptions.port);
}

void Server::SetListening(bool isListening) {
    if (!isListening) {
        // Blocks until the listener's threads have ended; the Api stays, and a later call can
        // listen again with it.
        mListener.reset();
    } else if (!mListener) {
        mListener = std::make_unique<Listener>(mApi, mIsGarbled, mOptions);
        // Keeps the port actually bound. If 0 was asked for and the system gave 49321, the next
        // listener asks for 49321 again and Url stays right.
        mOptions.port = mListener->Port();
    }
}

} // namespace vexa::backend
