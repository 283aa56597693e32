#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "backend/Api.h"

namespace vexa::backend {

/// The backend on a socket. It serves from threads of its own, from its creation until its end.
///
/// One thread gathers every request whole, and only then gives it to a worker, so that a slow or silent client holds
/// nothing but its own connection, and that only until its deadline.
class Server {
public:
    struct Options {
        /// Holds the database and, if the operator put one there, backend-rules.json. Empty: nothing is kept.
        std::string dataFolder;
        /// A PostgreSQL URL, for a database that several processes share; empty for backend.db in the data folder.
        std::string database;
        Api::Clock clock;
        std::string host = "127.0.0.1";
        /// 0 picks a free one.
        int port = 0;
        /// How many connections one address may hold open at once, counted over its network (`NetworkOf`). 0: any
        /// number, for a backend behind a proxy that limits them itself.
        int connectionsPerAddress = 32;
        /// How many it holds open in all, which keeps the process within its descriptors. At that cap a new one
        /// takes the place of one that has had its answer, or else of the oldest that is still sending its request.
        size_t maxConnections = 1000;
        /// Behind a proxy, each request's address is the last one that the proxy added to X-Forwarded-For.
        bool isProxied = false;
        /// How long a client has to send its whole request, and then to take the whole answer.
        std::chrono::milliseconds deadline = std::chrono::seconds(15);
        /// Near the cap on connections, how long a client has from connecting to the end of its headers.
        std::chrono::milliseconds headerDeadline = std::chrono::seconds(3);
        /// The threads that run requests.
        int workers = 4;
        /// Sets a damaged database aside and starts anew, as the game's own backend may; a server refuses to start.
        bool recoversDamage = false;
    };

    /// Throws when the data folder, the rules or the address cannot be used.
    explicit Server(Options options);
    ~Server();

    std::string Url() const;
    /// With the port it was given, or the one it picked.
    const Options& GetOptions() const { return mOptions; }
    /// Closes the socket, or opens it again at the same address.
    void SetListening(bool isListening);
    void RefuseNext(int code, std::string endpoint = {}) { mApi.RefuseNext(code, std::move(endpoint)); }
    /// For trying out the game's handling of a broken line: while set, every request is answered with an error page
    /// in HTML, as a proxy in front of a backend that is away answers, and does nothing.
    void SetGarbled(bool isGarbled) { mIsGarbled = isGarbled; }

private:
    class Listener;

    Options mOptions;
    Api mApi;
    std::atomic<bool> mIsGarbled = false;
    std::unique_ptr<Listener> mListener;
};

} // namespace vexa::backend
