#pragma once

#include <cstdint>
#include <string>

#include "platform/base/JsonFields.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// Hears the answer to a request: `data` is JSON text, `serverTime` is in milliseconds. It is called at most once and
/// only for a success, so the flag is always true; the backend client deals with failures itself.
using HttpCallback = Delegate<void(bool succeeded, const std::string& data, std::int64_t serverTime)>;

/// The base of every request to the backend. The fields that a derived record lists are the request's body.
struct HttpRequestBase {
    virtual ~HttpRequestBase() = default;
    virtual void Fields(JsonFields&) {}

    HttpCallback callback;
};

} // namespace vexa
