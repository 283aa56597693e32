#pragma once

#include <stdexcept>
#include <string>

namespace vexa::backend {

/// The `code` of a reply's envelope.
enum class Code {
    Success = 0,
    /// The record was changed by somebody else since the revision that the sender builds on.
    Conflict = 1,
    AlreadySigned = 2,
    BadRequest = -2,
    BadToken = -999,
    ServerError = -1000,
};

/// Ends a request with an error envelope, and undoes whatever it had changed.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const std::string& message) : std::runtime_error(message), mCode(code) {}
    Code GetCode() const { return mCode; }

private:
    Code mCode;
};

} // namespace vexa::backend
