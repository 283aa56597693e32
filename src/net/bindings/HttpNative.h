#pragma once

#include <functional>

#include "net/bindings/NativeEntry.h"
#include "platform/native/x9http.h"

namespace vexa {

/// The binding of the native HTTP library: named header sets, a request builder, and one reply for each request.
class HttpNative {
public:
    static constexpr const char* Dll = "x9http";

    enum class EHttpType { HTTP_GET, HTTP_POST, HTTP_HEAD, HTTP_PUT, HTTP_DELETE, HTTP_UNKNOWN };

    /// `resultCode` is the HTTP status of a completed transfer, and -1 when no connection could be made.
    using HttpCallbackDelegate = std::function<void(bool completed, const std::string& url, int resultCode,
                                                    const std::string& body, void* other)>;

    /// Builds one request. Sending spends the builder.
    class HttpRequest {
    public:
        static HttpRequest create(EHttpType type);

        HttpRequest& setUrl(const std::string& url);
        HttpRequest& setRetry(int count);
        HttpRequest& setOther(void* other);
        HttpRequest& setTimeoutForConnect(int seconds);
        HttpRequest& setTimeoutForRead(int seconds);
        HttpRequest& setSSLVerification(const std::string& caFile);
        HttpRequest& setHeaderPartten(const std::string& set);
        HttpRequest& addHeader(const std::string& name, const std::string& value);
        HttpRequest& addParam(const std::string& name, const std::string& value);
        HttpRequest& asRawBody(const std::string& contentType);
        HttpRequest& asRawTextBody();
        HttpRequest& asRawJsonBody();
        HttpRequest& asRawXmlBody();
        HttpRequest& asRawHtmlBody();
        HttpRequest& asFormUrlEncodedBody();
        HttpRequest& asFormBody();
        HttpRequest& addFormFile(const std::string& field, const std::string& path, const std::string& fileName,
                                 const std::string& mimeType);
        HttpRequest& addFormMemFile(const std::string& field, std::string_view bytes, const std::string& fileName,
                                    const std::string& mimeType);
        HttpRequest& addFormContent(const std::string& field, const std::string& content);
        HttpRequest& setRawBody(const std::string& body);
        /// False when the library is not installed; no reply comes then.
        bool send(HttpCallbackDelegate callback, const std::string& replyLoop);

    private:
        explicit HttpRequest(X9HttpRequest* handle) : mHandle(handle) {}

        X9HttpRequest* mHandle;
    };

    static int x9http_install();
    static int x9http_uninstalls();
    static int x9httpreq_send(X9HttpRequest* request, HttpCallbackDelegate callback, const std::string& replyLoop);

    VEXA_NATIVE_ENTRY(x9http_addHeaderPartten);
    VEXA_NATIVE_ENTRY(x9http_clearHeaderPartten);
    VEXA_NATIVE_ENTRY(x9http_setDefaultTimeout);
    VEXA_NATIVE_ENTRY(x9http_createRecvQueue);
    VEXA_NATIVE_ENTRY(x9http_tickRecvQueue);
    VEXA_NATIVE_ENTRY(x9http_destroyRecvQueue);
};

} // namespace vexa
