#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::backend {

/// One HTTP/1.1 request, read whole before anything acts on it.
struct HttpRequest {
    std::string method;
    std::string path;
    /// By the header's name in lower case.
    std::map<std::string, std::string, std::less<>> headers;
    /// Unchunked and unpacked.
    std::string body;

    std::string Header(std::string_view name) const;
};

/// Gathers the bytes of one request as they arrive, and refuses it as soon as it grows past what any request of the
/// game's needs: the headers are capped in number and size, and the body after unpacking.
class RequestReader {
public:
    static constexpr size_t kMaxHeaderBytes = 16 << 10;
    static constexpr size_t kMaxHeaders = 64;
    static constexpr size_t kMaxBodyBytes = 4 << 20;

    enum class State { Incomplete, Complete, Refused };

    /// Takes the next bytes. Once it is Complete or Refused it ignores the rest.
    State Add(std::string_view bytes);
    State GetState() const { return mState; }
    /// The HTTP status and reason of a refusal.
    int RefusalStatus() const { return mRefusalStatus; }
    const std::string& RefusalReason() const { return mRefusalReason; }
    /// True once, when the headers ask to be told to go on with the body.
    bool TakeContinueWanted();
    HttpRequest& Request() { return mRequest; }

private:
    State Refuse(int status, std::string reason);
    State ReadHeaders();
    State ReadBody();
    State ReadChunks();
    State Finish(std::string body);

    State mState = State::Incomplete;
    int mRefusalStatus = 0;
    std::string mRefusalReason;
    std::string mBuffer;
    /// Where the body starts in the buffer, once the headers are read.
    std::optional<size_t> mBodyStart;
    std::optional<size_t> mLength;
    bool mIsChunked = false;
    bool mWantsContinue = false;
    size_t mChunkPosition = 0;
    std::string mChunks;
    HttpRequest mRequest;
};

} // namespace vexa::backend
