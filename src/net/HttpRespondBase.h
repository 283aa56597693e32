#pragma once

#include "platform/base/JsonFields.h"

namespace vexa {

/// The envelope of every reply of the backend.
struct HttpRespondBase {
    static constexpr int kSuccess = 0;
    static constexpr int kInvalidUser = -999;
    /// The backend failed, and undid what the request had changed.
    static constexpr int kServerError = -1000;

    int code = kSuccess;
    /// JSON text.
    std::string data;
    std::string message;
    /// The server's clock, in milliseconds since 1970-01-01 UTC.
    std::int64_t time = 0;

    void Fields(JsonFields& field) { field("code", code)("data", data)("message", message)("time", time); }
};

} // namespace vexa
