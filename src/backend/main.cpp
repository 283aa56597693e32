#include <chrono>
#include <csignal>
#include <cstdio>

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

void ServeUntilInterrupted(Server::Options options) {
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
    app.set_version_flag("--print-rules", std::string(Rules::ShippedText()), "Print the shipped rules and exit");
    CLI11_PARSE(app, argc, argv);

    SetAddress(options, address);
    ServeUntilInterrupted(std::move(options));
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "vexa-backend: {}\n", failure.what());
    return 1;
}
