#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/Server.h"
#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

Millis SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetAddress(Server::Options& options, const std::string& address) {
    constexpr int kLastPort = 65535;
    const size_t colon = address.rfind(':');
    options.port = colon == std::string::npos ? -1 : text::ParseInt(address.substr(colon + 1)).value_or(-1);
    if (colon == 0 || options.port < 0 || options.port > kLastPort)
        throw std::runtime_error("--listen needs HOST:PORT");
    options.host = address.substr(0, colon);
}

/// Each connection takes a descriptor, and the usual soft limit is barely above the backend's own cap on connections.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// A worker mostly waits for the database server, so a process runs more requests at once than it has cores; but each
/// holds a connection, and four processes must stay below the server's usual limit of connections.
int DefaultWorkers(const std::string& database) {
    constexpr int kSqliteWorkers = 4;
    constexpr int kMostWorkers = 32;
    if (database.empty())
        return kSqliteWorkers;
    return std::clamp(2 * int(std::thread::hardware_concurrency()), kSqliteWorkers, kMostWorkers);
}

void ServeUntilInterrupted(Server::Options options) {
    RaiseDescriptorLimit();
    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server server(std::move(options));
    fmt::print("listening on {}\n", server.Url());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
}

} // namespace
} // namespace vexa::backend

int main(int argc, char** argv) try {
    using namespace vexa::backend;
    Server::Options options{.clock = SystemTime};
    std::string address = "127.0.0.1:8480";

    CLI::App app("The backend of Vexa. Point the game at it with --backend URL.");
    app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Holds the database, and backend-rules.json if there is one")
        ->type_name("DIR")
        ->required();
    app.add_option("--database", options.database,
                   "A PostgreSQL database that several processes may share, in place of backend.db in the data folder")
        ->type_name("URL");
    int workers = 0;
    app.add_option("--workers", workers,
                   "How many requests it runs at once; by default twice the cores with PostgreSQL, up to 32. With "
                   "SQLite, one write runs at a time");
    app.add_option(
           "--connections-per-address", options.connectionsPerAddress,
           "How many connections one address may hold open, counted over its /24 (/64 for IPv6); 0 for any number")
        ->capture_default_str();
    app.add_flag("--proxied", options.isProxied,
                 "Behind a proxy: take each request's address from the last entry of X-Forwarded-For");
    app.set_version_flag("--print-rules", std::string(Rules::ShippedText()), "Print the shipped rules and exit");
    CLI11_PARSE(app, argc, argv);

    SetAddress(options, address);
    options.workers = workers > 0 ? workers : DefaultWorkers(options.database);
    ServeUntilInterrupted(std::move(options));
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "vexa-backend: {}\n", failure.what());
    return 1;
}
