#pragma once

#include <functional>
#include <mutex>

#include "backend/Refusal.h"
#include "backend/Rules.h"
#include "platform/base/Database.h"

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

    /// With an empty path, nothing is kept.
    Api(const std::string& databasePath, Rules rules, Clock clock);

    /// Answers the envelope {code, data, message, time}. Never throws for anything a request holds.
    Json Handle(const Request& request);
    Json ErrorEnvelope(Code code, const std::string& message) const;
    /// For trying out the game's error handling: the next request is refused with that code, and does nothing.
    void RefuseNext(int code);

private:
    Json Run(const Request& request, Millis now);

    const Rules mRules;
    const Clock mClock;
    std::mutex mMutex;
    Database mDatabase;
    std::optional<Code> mNextRefusal;
};

} // namespace vexa::backend
