#pragma once

#include "backend/Body.h"
#include "backend/Player.h"

namespace vexa::backend {

/// A request of a player who has logged in. Whatever user the body names, it is about the token's.
struct Call {
    Player& player;
    const Body& body;
    const Rules& rules;
    Millis now;
};

/// Answers the reply's `data`, or throws a Refusal.
using Handler = Json (*)(const Call&);

struct Endpoint {
    enum class Kind {
        /// Changes nothing, and needs no transaction.
        Read,
        /// Changes what the player has.
        Write,
        /// A write that the device may send again with the same `requestId` until it hears the answer: a repeat gets
        /// the answer of the first, and changes nothing.
        Repeatable,
    };

    std::string_view name;
    Handler handler = nullptr;
    Kind kind = Kind::Write;
    /// Whether it reads the player's user data, which is then read with the player's row.
    bool readsUserData = false;
};

/// None for a name that is no endpoint.
const Endpoint* FindEndpoint(std::string_view name);

} // namespace vexa::backend
