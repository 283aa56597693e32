// vexa-load: plays many players against one or more backends at once, as fast as they answer, and tells how many
// requests a second they served and how long the slowest took.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/Json.h"

namespace {

using Clock = std::chrono::steady_clock;

// ParseUrl fills it and Post hands the host to inet_pton for AF_INET, so it must be a numeric IPv4
// address: names are not looked up.
struct Target {
    std::string host;
    int port = 0;
};

Target ParseUrl(const std::string& url) {
    const std::string rest = url.substr(url.find("//") + 2);
    const size_t colon = rest.rfind(':');
    return {rest.substr(0, colon), std::stoi(rest.substr(colon + 1))};
}

/// One request on a connection of its own, as the game makes them. Empty when the line failed.
std::string Post(const Target& target, const std::string& endpoint, const std::string& headers,
                 const std::string& body) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(target.port)};
    inet_pton(AF_INET, target.host.c_str(), &address.sin_addr);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const int on = 1;
        // Without this the kernel may hold back a short segment until an earlier one is
        // acknowledged, and that wait would be counted as the backend's time.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const std::string request = fmt::format("POST /trelvan/api/{} HTTP/1.1\r\nHost: x\r\n{}Content-Type: "
                                                "application/json\r\nContent-Length: {}\r\n\r\n{}",
                                                endpoint, headers, body.size(), body);
        // MSG_NOSIGNAL turns a connection closed by the other side into an error here; a SIGPIPE
        // would end the whole process with every player in it. A send that takes only part of the
        // request leaves the answer empty.
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
            char bytes[16384];
            // Reads until the backend closes the connection or recv fails; the answer's own
            // Content-Length is not looked at.
            for (ssize_t count; (count = recv(fd, bytes, sizeof bytes, 0)) > 0;)
                answer.append(bytes, size_t(count));
        }
    }
    close(fd);
    // Only what follows the blank line is returned. The HTTP status is dropped with the headers,
    // so success is judged by the envelope alone.
    const size_t start = answer.find("\r\n\r\n");
    return start == std::string::npos ? "" : answer.substr(start + 4);
}

// What one player measured. Only that player's thread writes to it, and main reads it after the
// threads have ended, so it needs no lock.
struct Tally {
    std::vector<double> millis;
    int failures = 0;
    std::string firstFailure;
};

/// One player: logs in, then syncs, reads its record, asks for the day's data and saves its videos, over and over.
void Play(const Target& target, int player, Clock::time_point end, Tally& tally) {
    // Spreads the player's number over three bytes, so that numbers below 2^24 each get an address
    // of their own: 70000 ends in 1, 17 and 112.
    const std::string forwarded =
        fmt::format("X-Forwarded-For: 10.{}.{}.{}\r\n", player >> 16 & 255, player >> 8 & 255, player & 255);
    // Sends one request, notes its time and gives back the parsed data, or a null Json when it
    // failed.
    const auto timed = [&](const std::string& endpoint, const std::string& headers, const std::string& body) {
        const auto start = Clock::now();
        std::string answer = Post(target, endpoint, forwarded + headers, body);
        // Noted before the answer is parsed, so parsing does not count as the backend's time.
        // Failed requests are in the list too.
        tally.millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::optional<vexa::Json> envelope;
        try {
            envelope = vexa::Json::Parse(answer);
        } catch (const vexa::JsonError&) {
        }
        // An empty or malformed answer leaves no envelope, and a refusal has a code other than 0;
        // both count as failures.
        if (!envelope || (*envelope)["code"] != 0) {
            if (tally.failures == 0)
                tally.firstFailure = endpoint + ": " + (answer.empty() ? "no answer" : answer);
            ++tally.failures;
            return vexa::Json();
        }
        // The envelope carries its data as a string that itself holds JSON, hence the second
        // parse.
        return vexa::Json::Parse((*envelope)["data"].AsString());
    };
    // The device's name depends only on the player's number, so another run with the same numbers
    // names the same devices. A player that cannot log in stops after this one request.
    const vexa::Json login = timed("deviceLogin", "", fmt::format(R"({{"deviceId":"load {}"}})", player));
    if (login.IsNull())
        return;
    const std::string who =
        fmt::format("userid: {}\r\ntoken: {}\r\n", login["userId"].AsString(), login["token"].AsString());
    // Each sync sends the revision that the last successful one returned; a failed sync leaves it
    // as it was.
    std::int64_t revision = 0;
    // The time is checked only between requests: one that is under way at the end is still
    // finished and counted.
    for (int step = 0; Clock::now() < end; ++step) {
        switch (step % 4) {
        case 0: {
            // Syncs fall on steps 0, 4, 8 and so on, so player 7 sends the ids "7-0", "7-4",
            // "7-8": no id comes twice in a run.
            const vexa::Json action = vexa::Json::Object{
                {"id", fmt::format("{}-{}", player, step)}, {"key", "PlayerData"}, {"body", R"({"coin":120})"}};
            const vexa::Json body =
                vexa::Json::Object{{"actions", vexa::Json::Array{action}},
                                   {"record", fmt::format(R"({{"coin":{},"starData":[3,3,2]}})", step)},
                                   {"revision", revision},
                                   {"writer", "load"},
                                   {"save", step}};
            const vexa::Json reply = timed("sync", who, body.Dump());
            if (!reply.IsNull())
                revision = reply["revision"].AsInt64();
            break;
        }
        case 1:
            timed("getRecord", who, "");
            break;
        case 2:
            timed("doLogin", who, "");
            break;
        default:
            // A write that the game may send again, with the id that lets the backend answer a repeat.
            timed("saveRewardedVideo", who, fmt::format(R"({{"count":{},"requestId":"v{}-{}"}})", step, player, step));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> urls;
    int clients = 32;
    double seconds = 10;
    int firstPlayer = 0;
    CLI::App app("Plays many players against backends at once, and tells their speed.");
    app.add_option("--url", urls, "A backend; given more than once, players are spread over them")->required();
    app.add_option("--clients", clients, "Players playing at once")->capture_default_str();
    app.add_option("--seconds", seconds, "How long")->capture_default_str();
    app.add_option("--first-player", firstPlayer, "Where the players' numbers start, to use fresh ones")
        ->capture_default_str();
    // Returns from main here on a bad option or on --help, before any player starts.
    CLI11_PARSE(app, argc, argv);

    std::vector<Target> targets;
    for (const std::string& url : urls)
        targets.push_back(ParseUrl(url));
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Made at full size before the threads start, since each keeps a reference to its own element
    // and a growing vector would move them.
    std::vector<Tally> tallies(static_cast<size_t>(clients));
    {
        // The jthreads join when this block ends, so the time and the tallies below are read only
        // after the last player is done.
        std::vector<std::jthread> threads;
        for (int client = 0; client < clients; ++client)
            threads.emplace_back([&, client] {
                // With two backends, clients 0 and 2 play against the first and 1 and 3 against
                // the second.
                Play(targets[size_t(client) % targets.size()], firstPlayer + client, end, tallies[size_t(client)]);
            });
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    int failures = 0;
    std::string firstFailure;
    // The failure kept is that of the lowest client that had one, not necessarily the earliest in
    // time.
    for (const Tally& tally : tallies) {
        all.insert(all.end(), tally.millis.begin(), tally.millis.end());
        failures += tally.failures;
        if (firstFailure.empty())
            firstFailure = tally.firstFailure;
    }
    std::ranges::sort(all);
    // Needs the sorted list. Of five times, a share of 0.5 gives index 2, the middle one; the min
    // keeps a share of 1 inside the list.
    const auto at = [&](double share) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, size_t(share * double(all.size())))];
    };
    fmt::print("{} requests in {:.1f} s: {:.0f} a second; p50 {:.2f} ms, p99 {:.2f} ms, slowest {:.1f} ms; {} failed\n",
               all.size(), elapsed, double(all.size()) / elapsed, at(0.5), at(0.99), all.empty() ? 0.0 : all.back(),
               failures);
    if (failures > 0)
        fmt::print("the first that failed: {}\n", firstFailure.substr(0, 300));
    // One failed request is enough for a non-zero exit status, so a script can tell a run with
    // failures.
    return failures == 0 ? 0 : 1;
}
