#pragma once

namespace vexa {

/// What the backend client listens for.
enum class NetEvent {
    BeginLogin,
};

} // namespace vexa
