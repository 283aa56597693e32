#pragma once

#include "framework/EventPayload.h"

namespace vexa {

/// What the backend client listens for.
enum class NetEvent {
    BeginLogin,
};

/// None of them carries values.
template <>
inline constexpr int kEventCount<NetEvent> = static_cast<int>(NetEvent::BeginLogin) + 1;

} // namespace vexa
