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
using Endpoint = Json (*)(const Call&);

/// Null for a name that is no endpoint.
Endpoint FindEndpoint(std::string_view name);

} // namespace vexa::backend
