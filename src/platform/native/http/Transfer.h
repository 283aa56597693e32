#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::native {

enum class HttpMethod { Get, Post, Head, Put, Delete };
enum class BodyKind { Raw, UrlEncodedForm, MultipartForm };
using HttpHeaders = std::map<std::string, std::string>;

/// A field of a multipart form: the file at `path` if there is one, else `content`.
struct FormPart {
    std::string field;
    std::string content;
    std::string path;
    std::string fileName;
    std::string mimeType;
};

/// Everything that describes one request.
struct HttpCall {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<std::pair<std::string, std::string>> params;
    BodyKind bodyKind = BodyKind::Raw;
    std::string body;
    std::vector<FormPart> form;
    std::string caFile;
    int connectSeconds = 8;
    /// How long the server may stay silent.
    int readSeconds = 15;
    int retries = 0;
    /// Asks for the resource from this byte on.
    std::int64_t resumeFrom = 0;
    /// For downloads: follows redirects, and an error status fails the transfer.
    bool wantsResource = false;
};

struct HttpResult {
    static constexpr int kNoConnection = -1;

    bool completed = false;
    /// The HTTP status if the server gave one that counts, else kNoConnection or a libcurl error number.
    int code = kNoConnection;
    /// The server cannot continue from `resumeFrom`.
    bool refusedResume = false;
};

/// Where a transfer's results go. Either function ends the transfer by answering false.
struct TransferSink {
    std::function<bool(std::string_view bytes)> receive;
    /// Called at least once a second.
    std::function<bool(std::int64_t received, std::int64_t total)> progress;
};

/// Runs one request to its end on the calling thread.
HttpResult Transfer(const HttpCall& call, const TransferSink& sink);

} // namespace vexa::native
