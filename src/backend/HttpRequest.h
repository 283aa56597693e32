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
    /// By the header's name in lower case. A header sent on several lines is one, its values joined by commas.
    std::map<std::string, std::string, std::less<>> headers;
    /// Unchunked, and still packed when `IsPacked`.
    std::string body;

    std::string Header(std::string_view name) const;
    /// Whether the body is gzip or deflate, which `Unpack` undoes.
    bool IsPacked() const;
    /// Unpacks the body in place. False, and the body is left as it was, when it is unreadable or unpacks to more
    /// than `most` bytes; a bomb is stopped as soon as it passes that.
    bool Unpack(size_t most);
};

/// Gathers the bytes of one request as they arrive, and refuses it as soon as it grows past what any request of the
/// game's needs: the headers are capped in number and size, and so are a chunked body's trailers; the body is capped
/// before unpacking, and its chunks' framing may add only a little to that. It keeps only what it has not read yet
/// and the body, not the framing around them.
class RequestReader {
public:
    static constexpr size_t kMaxHeaderBytes = 16 << 10;
    static constexpr size_t kMaxHeaders = 64;
    static constexpr size_t kMaxBodyBytes = 4 << 20;
    /// What the size lines, their extensions and the trailers of a chunked body may add to it.
    static constexpr size_t kMaxFramingBytes = 64 << 10;

    enum class State { Incomplete, Complete, Refused };

    /// Takes the next bytes. Once it is Complete or Refused it ignores the rest.
    State Add(std::string_view bytes);
    State GetState() const { return mState; }
    /// The HTTP status and reason of a refusal.
    int RefusalStatus() const { return mRefusalStatus; }
    const std::string& RefusalReason() const { return mRefusalReason; }
    /// True once, when the headers ask to be told to go on with the body.
    bool TakeContinueWanted();
    /// Whether the request line and the headers are in.
    bool HasHeaders() const { return mPart != Part::Head; }
    /// What it holds of the request so far.
    size_t BufferedBytes() const { return mBuffer.size() + mRequest.body.size(); }
    HttpRequest& Request() { return mRequest; }

private:
    enum class Part { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

    State Refuse(int status, std::string reason);
    State Read();
    /// The next whole line, without its end; a bare line feed ends one too. None until one is in.
    std::optional<std::string_view> NextLine();
    State ReadHeadLine(std::string_view line);
    State StartBody();
    State ReadChunkSize(std::string_view line);
    State ReadTrailer(std::string_view line);
    State Finish();

    State mState = State::Incomplete;
    Part mPart = Part::Head;
    int mRefusalStatus = 0;
    std::string mRefusalReason;
    /// What has come and is not read yet starts at `mPosition`.
    std::string mBuffer;
    size_t mPosition = 0;
    /// Where the search for the end of a line goes on, past the bytes already searched.
    size_t mSearched = 0;
    /// Of the request line and headers, or of the trailers.
    size_t mLineBytes = 0;
    size_t mLines = 0;
    /// What a chunked body has taken so far, framing and all.
    size_t mRawBodyBytes = 0;
    size_t mLeft = 0;
    bool mWantsContinue = false;
    HttpRequest mRequest;
};

} // namespace vexa::backend
