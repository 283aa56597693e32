/*
 * Feeds bytes straight to RequestReader, without a socket, and checks what it makes of line ends,
 * repeated headers, chunks and endless input. Add takes the next bytes and answers the state:
 * Incomplete while more is needed, then Complete, with the request to read, or Refused, with a
 * status.
 */
#include "backend/HttpRequest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vexa::backend {
namespace {

using State = RequestReader::State;

/// Feeds the line again and again, as an endless stream would, until the reader ends it or `most` bytes have gone.
/// Answers how many went, and fails if the reader ever held more than `held`.
size_t FeedUntilEnded(RequestReader& reader, const std::string& line, size_t most, size_t held) {
    size_t sent = 0;
    // The line that ends the reader isn't counted, so the result is what the reader took while
    // still asking for more.
    while (sent < most && reader.Add(line) == State::Incomplete) {
        sent += line.size();
        EXPECT_LE(reader.BufferedBytes(), held) << "after " << sent << " bytes";
        // One failure is enough; going on would repeat it for each line up to `most`.
        if (reader.BufferedBytes() > held)
            break;
    }
    return sent;
}

TEST(BackendRequestReader, ReadsLinesThatEndInALineFeedAlone) {
    const struct {
        const char* request;
        const char* body;
    } cases[] = {
        {"POST /a HTTP/1.1\nContent-Length: 2\n\n{}", "{}"},
        {"POST /a HTTP/1.1\r\nContent-Length: 2\n\r\n{}", "{}"},
        {"POST /a HTTP/1.1\nTransfer-Encoding: chunked\n\n2\n{}\n1;x=y\r\n!\n0\nX-Trailer: 1\n\n", "{}!"},
    };
    for (const auto& [request, body] : cases) {
        RequestReader reader;
        EXPECT_EQ(reader.Add(request), State::Complete) << request;
        EXPECT_EQ(reader.Request().body, body) << request;
    }
}

// The values are joined in the order sent, even with another header between them, and the empty
// last one adds no comma.
TEST(BackendRequestReader, JoinsAHeaderSentOnSeveralLines) {
    RequestReader reader;
    reader.Add("POST /a HTTP/1.1\r\nX-Forwarded-For: 203.0.113.9\r\nHost: x\r\nX-Forwarded-For: 198.51.100.7, "
               "10.0.0.1\r\nX-Forwarded-For:\r\n\r\n");
    EXPECT_EQ(reader.Request().Header("x-forwarded-for"), "203.0.113.9, 198.51.100.7, 10.0.0.1");
}

TEST(BackendRequestReader, KeepsNoFramingOfChunksAndCapsIt) {
    RequestReader reader;
    reader.Add("POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    // A byte of data in each chunk, behind a long extension: only the data may stay.
    const std::string chunk = "1;" + std::string(16000, 'e') + "\r\nx\r\n";
    // Each chunk is 16,007 bytes for one byte of data, so the framing runs into its cap long
    // before the data could.
    const size_t sent = FeedUntilEnded(reader, chunk, 64 << 20, 64 << 10);
    EXPECT_LT(sent, RequestReader::kMaxBodyBytes + RequestReader::kMaxFramingBytes);
    EXPECT_EQ(reader.GetState(), State::Refused);
    EXPECT_EQ(reader.RefusalStatus(), 413);
}

TEST(BackendRequestReader, CapsTrailersAsItCapsHeaders) {
    RequestReader reader;
    reader.Add("POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n");
    const size_t sent = FeedUntilEnded(reader, "X-Trailer: " + std::string(100, 't') + "\r\n", 64 << 20, 64 << 10);
    EXPECT_LE(sent, RequestReader::kMaxHeaderBytes);
    EXPECT_EQ(reader.GetState(), State::Refused);
    // Endless trailers get the status for headers, 431, where endless chunks get 413.
    EXPECT_EQ(reader.RefusalStatus(), 431);
}

TEST(BackendRequestReader, TakesARequestInPiecesOfAnySize) {
    const std::string request = "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                "4;a=b\r\n{\"de\r\nc\r\nviceId\":\"d\"}\r\n0\r\nX-T: 1\r\n\r\n";
    // Pieces of 1, 2 and 7 bytes split chunk sizes, line ends and data at different places. The
    // size c is hexadecimal for the 12 bytes after it.
    for (const size_t piece : {size_t(1), size_t(2), size_t(7), request.size()}) {
        RequestReader reader;
        for (size_t at = 0; at < request.size(); at += piece)
            reader.Add(std::string_view(request).substr(at, piece));
        EXPECT_EQ(reader.GetState(), State::Complete) << piece;
        EXPECT_EQ(reader.Request().body, R"({"deviceId":"d"})") << piece;
    }
}

} // namespace
} // namespace vexa::backend
