#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "backend/AttemptLimit.h"
#include "backend/Body.h"
#include "backend/Endpoints.h"
#include "backend/Refusal.h"
#include "backend/Rules.h"
#include "backend/Store.h"
#include "backend/WriteBudget.h"

namespace vexa::backend {

/// The backend without its socket: it checks who is asking, runs the endpoint in a transaction of its own and wraps
/// the outcome in an envelope. Any thread may call it.
class Api {
public:
    /// Called on the threads that make requests.
    using Clock = std::function<Millis()>;

    struct Request {
        std::string endpoint;
        std::string userId;
        std::string token;
        std::string body;
        /// Where it came from, for the limits on what one address may try.
        std::string address;
    };

    /// `database` is a SQLite file, empty for one that keeps nothing, or a PostgreSQL URL. A SQLite file takes one
    /// request at a time; PostgreSQL takes as many at once as there are `connections`, and other processes may share
    /// it. A damaged SQLite file is left as it is and stops the constructor with the reason, unless `recoversDamage`:
    /// then it is set aside and the backend starts without accounts, but never gives a new player the id of one that
    /// was lost.
    Api(const std::string& database, Rules rules, Clock clock, bool recoversDamage = false, int connections = 1);
    ~Api();

    /// Answers the envelope {code, data, message, time}. Never throws for anything a request holds.
    Json Handle(const Request& request);
    Json ErrorEnvelope(Code code, const std::string& message) const;
    /// How often the connections that are not in use have waited for the database server's answers.
    std::int64_t DatabaseExchanges();
    /// Whether the token is the user's newest, for what only a player who holds one may cost the backend.
    bool IsSignedIn(const std::string& userId, const std::string& token);
    /// For trying out the game's error handling: the next request (to that endpoint, if one is named) is refused with
    /// that code, and does nothing.
    void RefuseNext(int code, std::string endpoint = {});

private:
    class Lease;
    struct Pool {
        std::condition_variable hasFree;
        std::vector<std::unique_ptr<Store>> free;
    };

    Json Run(Store& store, const Endpoint& endpoint, const Request& request, const std::variant<Body, Refusal>& body,
             Millis now);
    Json LogIn(Store& store, const Request& request, const Body& body, Millis now);

    const Rules mRules;
    const Clock mClock;
    /// Guards the pools.
    std::mutex mMutex;
    Pool mWriters;
    /// For requests that only read, where they need a connection of their own.
    std::optional<Pool> mReaders;
    std::optional<Code> mNextRefusal;
    std::string mNextRefusalEndpoint;
    /// A household, or many phones behind one carrier's address, makes a few accounts; a script makes thousands.
    AttemptLimit mNewAccounts{"a new account", 30, 20'000};
    /// Enough for a player who mistypes; too few to guess codes by the thousand.
    AttemptLimit mGiftCodeTries{"a gift code", 10, 30'000};
    /// Two of the largest bodies at once, then 64 KiB a second: far more than play writes.
    WriteBudget mWrites{"a write past its account's budget", 8 << 20, 64 << 10};
};

} // namespace vexa::backend
