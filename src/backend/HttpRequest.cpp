/*
 * Builds one request from bytes that arrive in pieces of any size. `Add` puts them in a buffer and
 * `Read` runs a state machine over it, where `mPart` names what comes next: head lines, then
 * either a body of known length or rounds of size line, data and line end that close with
 * trailers. `Refuse` and `Finish` alone set a final state, and both drop the buffer. Unpacking
 * stands apart: the body stays compressed until the caller runs `Unpack` with a limit of its own.
 */
#include "backend/HttpRequest.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <zlib.h>

#include "platform/base/Text.h"

namespace vexa::backend {
namespace {

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;
constexpr int kHeadersTooLarge = 431;
constexpr int kNotImplemented = 501;
/// zlib reads both gzip and zlib streams with this.
constexpr int kAnyWrapperWindowBits = 15 + 32;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
        return c > ' ' && c < 0x7f && std::string_view("()<>@,;:\\\"/[]?={}").find(char(c)) == std::string_view::npos;
    });
}

/// None when the stream is broken or unpacks to more than `most` bytes, which stops a small bomb early.
std::optional<std::string> Inflate(std::string_view packed, size_t most) {
    z_stream stream{};
    if (inflateInit2(&stream, kAnyWrapperWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    std::string text;
    std::array<char, 1 << 16> chunk;
    int result = Z_OK;
    // The text passes `most` by no more than one chunk of 65536 bytes before the loop stops,
    // however much the stream would still give.
    while (result == Z_OK && text.size() <= most) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        // A stream that is cut short has used up its input by now, so the error stands and ends
        // the loop instead of letting it spin with nothing to feed it.
        if (result == Z_BUF_ERROR && stream.avail_in > 0)
            result = Z_OK;
    }
    // Both ways out of the loop come through here, which frees zlib's state. Bytes left over after
    // the end of the stream, such as a second gzip member, make the whole body unreadable.
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.avail_in == 0 && text.size() <= most ? std::optional(std::move(text))
                                                                                 : std::nullopt;
}

} // namespace

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = headers.find(Lower(name));
    return found == headers.end() ? "" : found->second;
}

bool HttpRequest::IsPacked() const {
    const std::string coding = Lower(Header("content-encoding"));
    return coding == "gzip" || coding == "deflate";
}

bool HttpRequest::Unpack(size_t most) {
    std::optional<std::string> text = Inflate(body, most);
    if (!text)
        return false;
    body = std::move(*text);
    // Without this `IsPacked` would stay true for a plain body. A `content-length` header still
    // gives the packed size.
    headers.erase("content-encoding");
    return true;
}

RequestReader::State RequestReader::Add(std::string_view bytes) {
    if (mState != State::Incomplete)
        return mState;
    mBuffer.append(bytes);
    if (Read() == State::Incomplete) {
        // What has been read goes, so that the buffer holds only a line or a body still on its way.
        mBuffer.erase(0, mPosition);
        // Both marks move with the erased bytes: a position of 50 and a search mark of 70 become 0
        // and 20. Chunk data moves the position past the search mark, and the max keeps the
        // subtraction from wrapping below zero.
        mSearched = std::max(mSearched, mPosition) - mPosition;
        mPosition = 0;
    }
    return mState;
}

bool RequestReader::TakeContinueWanted() {
    return std::exchange(mWantsContinue, false);
}

// The line that a step is reading points into the buffer cleared here, so the step must return at
// once after calling this.
RequestReader::State RequestReader::Refuse(int status, std::string reason) {
    mRefusalStatus = status;
    mRefusalReason = std::move(reason);
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mRequest.body.clear();
    mRequest.body.shrink_to_fit();
    return mState = State::Refused;
}

// The view points into `mBuffer` and holds only until that changes. A failed search remembers the
// buffer's end, so a long line that trickles in is scanned once.
std::optional<std::string_view> RequestReader::NextLine() {
    const size_t end = mBuffer.find('\n', std::max(mSearched, mPosition));
    if (end == std::string::npos) {
        mSearched = mBuffer.size();
        return std::nullopt;
    }
    std::string_view line = std::string_view(mBuffer).substr(mPosition, end - mPosition);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // The line end counts too, so `abc` with a carriage return and a line feed takes 5 bytes. Size
    // lines count towards the raw body, head lines towards the header limit, and trailers towards
    // both.
    const size_t taken = end + 1 - mPosition;
    (mPart == Part::ChunkSize ? mRawBodyBytes : mLineBytes) += taken;
    if (mPart == Part::Trailers)
        mRawBodyBytes += taken;
    mPosition = mSearched = end + 1;
    return line;
}

RequestReader::State RequestReader::Read() {
    for (;;) {
        const size_t waiting = mBuffer.size() - mPosition;
        switch (mPart) {
        case Part::Head:
        case Part::Trailers:
        case Part::ChunkSize: {
            const std::optional<std::string_view> line = NextLine();
            // When no whole line is in, the waiting bytes count as well, so a line that never ends
            // is still stopped: 16000 bytes read and 400 waiting make 16400, over the limit of
            // 16384.
            if (mPart == Part::Head && mLineBytes + (line ? 0 : waiting) > kMaxHeaderBytes)
                return Refuse(kHeadersTooLarge, "the headers are too large");
            if (mPart == Part::Trailers && mLineBytes + (line ? 0 : waiting) > kMaxHeaderBytes)
                return Refuse(kHeadersTooLarge, "the trailers are too large");
            if (mPart == Part::ChunkSize && !line && waiting > kMaxHeaderBytes)
                return Refuse(kBadRequest, "a chunk is malformed");
            // This caps the raw total, not the payload: a body sent in chunks of one byte costs 6
            // bytes for each, with a digit and two line ends of two bytes, and is refused after
            // about 710,000 of them.
            if (mPart != Part::Head && mRawBodyBytes + (line ? 0 : waiting) > kMaxBodyBytes + kMaxFramingBytes)
                return Refuse(kPayloadTooLarge, "the body is too large");
            if (!line)
                return State::Incomplete;
            const State state = mPart == Part::Head       ? ReadHeadLine(*line)
                                : mPart == Part::Trailers ? ReadTrailer(*line)
                                                          : ReadChunkSize(*line);
            if (state != State::Incomplete)
                return state;
            break;
        }
        case Part::Body:
            // A length of 0, which a request without a length also gets, is complete at once.
            // Anything past the body goes with the buffer in `Finish`.
            if (waiting < mLeft)
                return State::Incomplete;
            mRequest.body = mBuffer.substr(mPosition, mLeft);
            return Finish();
        case Part::ChunkData: {
            const size_t taken = std::min(mLeft, waiting);
            mRequest.body.append(mBuffer, mPosition, taken);
            mPosition += taken;
            mRawBodyBytes += taken;
            mLeft -= taken;
            if (mLeft > 0)
                return State::Incomplete;
            mPart = Part::ChunkEnd;
            break;
        }
        case Part::ChunkEnd: {
            // The line end after a chunk's data, a bare line feed or a carriage return and one.
            const size_t end = waiting > 0 && mBuffer[mPosition] == '\r' ? 1 : 0;
            if (waiting <= end)
                return State::Incomplete;
            if (mBuffer[mPosition + end] != '\n')
                return Refuse(kBadRequest, "a chunk is malformed");
            mPosition += end + 1;
            mRawBodyBytes += end + 1;
            mPart = Part::ChunkSize;
            break;
        }
        case Part::Done:
            return mState;
        }
    }
}

RequestReader::State RequestReader::ReadHeadLine(std::string_view line) {
    // An empty method means that the request line is still to come. `IsToken` passes no empty one,
    // so a line accepted here ends this branch for good.
    if (mRequest.method.empty()) {
        const std::vector<std::string_view> requestLine = text::Words(line);
        if (requestLine.size() != 3 || !IsToken(requestLine[0]) || !requestLine[2].starts_with("HTTP/1."))
            return Refuse(kBadRequest, "not an HTTP request");
        mRequest.method = requestLine[0];
        mRequest.path = requestLine[1];
        return State::Incomplete;
    }
    if (line.empty())
        return StartBody();
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
        return Refuse(kBadRequest, "a header is malformed");
    // Counts lines, repeated names included: the 64th passes and the 65th is refused.
    if (++mLines > kMaxHeaders)
        return Refuse(kHeadersTooLarge, "there are too many headers");
    const std::string_view value = text::Trim(line.substr(colon + 1));
    const auto [where, isNew] = mRequest.headers.try_emplace(Lower(line.substr(0, colon)), value);
    if (isNew)
        return State::Incomplete;
    // A second length could be read differently by a proxy in front.
    if (where->first == "content-length" || where->first == "transfer-encoding")
        return Refuse(kBadRequest, "a header is repeated");
    // Lines of one name are one list, as a proxy that adds to X-Forwarded-For on a line of its own expects.
    if (!value.empty())
        where->second = where->second.empty() ? std::string(value) : where->second + ", " + std::string(value);
    return State::Incomplete;
}

RequestReader::State RequestReader::StartBody() {
    const std::string encoding = Lower(mRequest.Header("transfer-encoding"));
    const std::string length = mRequest.Header("content-length");
    const std::string coding = Lower(mRequest.Header("content-encoding"));
    const bool isChunked = encoding == "chunked";
    if (!encoding.empty() && !isChunked)
        return Refuse(kNotImplemented, "the transfer encoding is not supported");
    if (isChunked && !length.empty())
        return Refuse(kBadRequest, "both a length and chunks");
    if (!coding.empty() && coding != "identity" && !mRequest.IsPacked())
        return Refuse(kUnsupportedMediaType, "the content encoding is not supported");
    mLeft = 0;
    if (!length.empty()) {
        const std::optional<std::int64_t> count = text::ParseInt64(length);
        if (!count || *count < 0 || !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; }))
            return Refuse(kBadRequest, "the length is malformed");
        if (std::uint64_t(*count) > kMaxBodyBytes)
            return Refuse(kPayloadTooLarge, "the body is too large");
        mLeft = size_t(*count);
    }
    // Set after all the checks, so a request refused here does not ask for its body.
    mWantsContinue = text::EqualsIgnoringCase(mRequest.Header("expect"), "100-continue");
    mPart = isChunked ? Part::ChunkSize : Part::Body;
    return State::Incomplete;
}

RequestReader::State RequestReader::ReadChunkSize(std::string_view line) {
    // An extension after the semicolon is dropped: `1a;name=x` gives 26 bytes.
    const std::string_view sizeText = text::Trim(line.substr(0, line.find(';')));
    if (sizeText.empty())
        return Refuse(kBadRequest, "a chunk is malformed");
    size_t size = 0;
    for (const char c : sizeText) {
        const size_t digit = std::string_view("0123456789abcdef").find(Lower(std::string(1, c))[0]);
        // Checked before the multiplication, so `size` ends at about 64 MiB at most and can't
        // overflow. `500000` gets through as 5242880 and is refused below with 413, while the same
        // with one more zero fails here with 400.
        if (digit == std::string_view::npos || size > kMaxBodyBytes)
            return Refuse(kBadRequest, "a chunk is malformed");
        size = size * 16 + digit;
    }
    if (size == 0) {
        mPart = Part::Trailers;
        // The trailers get an allowance of their own, not what the headers left over.
        mLineBytes = 0;
        mLines = 0;
        return State::Incomplete;
    }
    if (mRequest.body.size() + size > kMaxBodyBytes)
        return Refuse(kPayloadTooLarge, "the body is too large");
    mLeft = size;
    mPart = Part::ChunkData;
    return State::Incomplete;
}

RequestReader::State RequestReader::ReadTrailer(std::string_view line) {
    // Nothing reads the trailers; they end with an empty line.
    if (line.empty())
        return Finish();
    if (++mLines > kMaxHeaders)
        return Refuse(kHeadersTooLarge, "the trailers are too large");
    return State::Incomplete;
}

RequestReader::State RequestReader::Finish() {
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mPart = Part::Done;
    return mState = State::Complete;
}

} // namespace vexa::backend
