#include "backend/HttpRequest.h"

#include <algorithm>
#include <array>
#include <utility>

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
constexpr std::string_view kLineEnd = "\r\n";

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
    while (result == Z_OK && text.size() <= most) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in > 0)
            result = Z_OK;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.avail_in == 0 && text.size() <= most ? std::optional(std::move(text))
                                                                                 : std::nullopt;
}

} // namespace

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = headers.find(Lower(name));
    return found == headers.end() ? "" : found->second;
}

RequestReader::State RequestReader::Add(std::string_view bytes) {
    if (mState != State::Incomplete)
        return mState;
    mBuffer.append(bytes);
    return mBodyStart ? ReadBody() : ReadHeaders();
}

bool RequestReader::TakeContinueWanted() {
    return std::exchange(mWantsContinue, false);
}

RequestReader::State RequestReader::Refuse(int status, std::string reason) {
    mRefusalStatus = status;
    mRefusalReason = std::move(reason);
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mChunks.clear();
    return mState = State::Refused;
}

RequestReader::State RequestReader::ReadHeaders() {
    const size_t end = mBuffer.find("\r\n\r\n");
    if (end == std::string::npos)
        return mBuffer.size() > kMaxHeaderBytes ? Refuse(kHeadersTooLarge, "the headers are too large")
                                                : State::Incomplete;
    if (end > kMaxHeaderBytes)
        return Refuse(kHeadersTooLarge, "the headers are too large");
    const std::string_view head = std::string_view(mBuffer).substr(0, end);
    size_t lineEnd = head.find(kLineEnd);
    const std::vector<std::string_view> requestLine = text::Words(head.substr(0, lineEnd));
    if (requestLine.size() != 3 || !IsToken(requestLine[0]) || !requestLine[2].starts_with("HTTP/1."))
        return Refuse(kBadRequest, "not an HTTP request");
    mRequest.method = requestLine[0];
    mRequest.path = requestLine[1];
    while (lineEnd != std::string_view::npos) {
        const size_t start = lineEnd + kLineEnd.size();
        lineEnd = head.find(kLineEnd, start);
        const std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)))
            return Refuse(kBadRequest, "a header is malformed");
        if (mRequest.headers.size() == kMaxHeaders)
            return Refuse(kHeadersTooLarge, "there are too many headers");
        const auto [where, isNew] =
            mRequest.headers.try_emplace(Lower(line.substr(0, colon)), text::Trim(line.substr(colon + 1)));
        // A second length could be read differently by a proxy in front.
        if (!isNew && (where->first == "content-length" || where->first == "transfer-encoding"))
            return Refuse(kBadRequest, "a header is repeated");
    }

    const std::string encoding = Lower(mRequest.Header("transfer-encoding"));
    const std::string length = mRequest.Header("content-length");
    mIsChunked = encoding == "chunked";
    if (!encoding.empty() && !mIsChunked)
        return Refuse(kNotImplemented, "the transfer encoding is not supported");
    if (mIsChunked && !length.empty())
        return Refuse(kBadRequest, "both a length and chunks");
    if (!length.empty()) {
        const std::optional<std::int64_t> count = text::ParseInt64(length);
        if (!count || *count < 0 || !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; }))
            return Refuse(kBadRequest, "the length is malformed");
        if (std::uint64_t(*count) > kMaxBodyBytes)
            return Refuse(kPayloadTooLarge, "the body is too large");
        mLength = size_t(*count);
    }
    mWantsContinue = text::EqualsIgnoringCase(mRequest.Header("expect"), "100-continue");
    mBodyStart = end + 2 * kLineEnd.size();
    mChunkPosition = *mBodyStart;
    return ReadBody();
}

RequestReader::State RequestReader::ReadBody() {
    if (mIsChunked)
        return ReadChunks();
    const size_t length = mLength.value_or(0);
    if (mBuffer.size() - *mBodyStart < length)
        return State::Incomplete;
    return Finish(mBuffer.substr(*mBodyStart, length));
}

RequestReader::State RequestReader::ReadChunks() {
    for (;;) {
        const size_t lineEnd = mBuffer.find(kLineEnd, mChunkPosition);
        if (lineEnd == std::string::npos)
            return mBuffer.size() - mChunkPosition > kMaxHeaderBytes ? Refuse(kBadRequest, "a chunk is malformed")
                                                                     : State::Incomplete;
        std::string_view sizeText = std::string_view(mBuffer).substr(mChunkPosition, lineEnd - mChunkPosition);
        sizeText = sizeText.substr(0, sizeText.find(';'));
        size_t size = 0;
        for (const char c : text::Trim(sizeText)) {
            const size_t digit = std::string_view("0123456789abcdef").find(Lower(std::string(1, c))[0]);
            if (digit == std::string_view::npos || size > kMaxBodyBytes)
                return Refuse(kBadRequest, "a chunk is malformed");
            size = size * 16 + digit;
        }
        if (text::Trim(sizeText).empty())
            return Refuse(kBadRequest, "a chunk is malformed");
        const size_t start = lineEnd + kLineEnd.size();
        if (size == 0) {
            // Trailers, which nothing reads, end with an empty line.
            const size_t end = mBuffer.find("\r\n\r\n", lineEnd);
            if (mBuffer.compare(start, kLineEnd.size(), kLineEnd) != 0 && end == std::string::npos)
                return State::Incomplete;
            return Finish(std::move(mChunks));
        }
        if (mChunks.size() + size > kMaxBodyBytes)
            return Refuse(kPayloadTooLarge, "the body is too large");
        if (mBuffer.size() < start + size + kLineEnd.size())
            return State::Incomplete;
        if (mBuffer.compare(start + size, kLineEnd.size(), kLineEnd) != 0)
            return Refuse(kBadRequest, "a chunk is malformed");
        mChunks.append(mBuffer, start, size);
        mChunkPosition = start + size + kLineEnd.size();
    }
}

RequestReader::State RequestReader::Finish(std::string body) {
    const std::string coding = Lower(mRequest.Header("content-encoding"));
    if (coding == "gzip" || coding == "deflate") {
        std::optional<std::string> text = Inflate(body, kMaxBodyBytes);
        if (!text)
            return Refuse(kPayloadTooLarge, "the body is too large or unreadable");
        body = std::move(*text);
    } else if (!coding.empty() && coding != "identity") {
        return Refuse(kUnsupportedMediaType, "the content encoding is not supported");
    }
    mRequest.body = std::move(body);
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    return mState = State::Complete;
}

} // namespace vexa::backend
