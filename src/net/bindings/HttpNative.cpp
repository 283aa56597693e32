#include "net/bindings/HttpNative.h"

#include "net/bindings/ObjectStore.h"

namespace vexa {
namespace {

using HttpRequest = HttpNative::HttpRequest;

struct HttpEntries {
    static constexpr const char* Dll = HttpNative::Dll;
    VEXA_NATIVE_ENTRY(x9http_install);
    VEXA_NATIVE_ENTRY(x9http_uninstall);
    VEXA_NATIVE_ENTRY(x9httpreq_create);
    VEXA_NATIVE_ENTRY(x9httpreq_send);
    VEXA_NATIVE_ENTRY(x9httpreq_setUrl);
    VEXA_NATIVE_ENTRY(x9httpreq_setRetry);
    VEXA_NATIVE_ENTRY(x9httpreq_setOther);
    VEXA_NATIVE_ENTRY(x9httpreq_setTimeoutForConnect);
    VEXA_NATIVE_ENTRY(x9httpreq_setTimeoutForRead);
    VEXA_NATIVE_ENTRY(x9httpreq_setSSLVerification);
    VEXA_NATIVE_ENTRY(x9httpreq_setHeaderPartten);
    VEXA_NATIVE_ENTRY(x9httpreq_addHeader);
    VEXA_NATIVE_ENTRY(x9httpreq_addParam);
    VEXA_NATIVE_ENTRY(x9httpreq_asRawBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asRawTextBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asRawJsonBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asRawXmlBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asRawHtmlBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asFormUrlEncodedBody);
    VEXA_NATIVE_ENTRY(x9httpreq_asFormBody);
    VEXA_NATIVE_ENTRY(x9httpreq_addFormFile);
    VEXA_NATIVE_ENTRY(x9httpreq_addFormMemFile);
    VEXA_NATIVE_ENTRY(x9httpreq_addFormContent);
    VEXA_NATIVE_ENTRY(x9httpreq_setRawBody);
};

void OnHttpCallback(int handle, int completed, const char* url, int resultCode, const char* body, void* other) {
    using Callback = HttpNative::HttpCallbackDelegate;
    ObjectStore::Dispatch<Callback>(handle, LogLevel::Warning, "[http] invalid handle, in OnHttpCallback.",
                                    [=](const Callback& callback) {
                                        callback(completed != 0, FromNative(url), resultCode, FromNative(body), other);
                                    });
    ObjectStore::Remove(handle);
}

constexpr NativeCallbackTable<X9HttpCallbacks> kHttpCallbacks{{OnHttpCallback}};

} // namespace

int HttpNative::x9http_install() {
    return HttpEntries::x9http_install(&kHttpCallbacks, kHttpCallbacks.MemorySize);
}

int HttpNative::x9http_uninstalls() {
    return HttpEntries::x9http_uninstall();
}

int HttpNative::x9httpreq_send(X9HttpRequest* request, HttpCallbackDelegate callback, const std::string& replyLoop) {
    const int handle = callback ? ObjectStore::Store(std::make_shared<HttpCallbackDelegate>(std::move(callback))) : 0;
    const int status = HttpEntries::x9httpreq_send(request, replyLoop, handle);
    if (status < 0)
        ObjectStore::Remove(handle);
    return status;
}

HttpRequest HttpRequest::create(EHttpType type) {
    return HttpRequest(HttpEntries::x9httpreq_create(int(type)));
}

bool HttpRequest::send(HttpCallbackDelegate callback, const std::string& replyLoop) {
    return HttpNative::x9httpreq_send(std::exchange(mHandle, nullptr), std::move(callback), replyLoop) >= 0;
}

HttpRequest& HttpRequest::setUrl(const std::string& url) {
    HttpEntries::x9httpreq_setUrl(mHandle, url);
    return *this;
}

HttpRequest& HttpRequest::setRetry(int count) {
    HttpEntries::x9httpreq_setRetry(mHandle, count);
    return *this;
}

HttpRequest& HttpRequest::setOther(void* other) {
    HttpEntries::x9httpreq_setOther(mHandle, other);
    return *this;
}

HttpRequest& HttpRequest::setTimeoutForConnect(int seconds) {
    HttpEntries::x9httpreq_setTimeoutForConnect(mHandle, seconds);
    return *this;
}

HttpRequest& HttpRequest::setTimeoutForRead(int seconds) {
    HttpEntries::x9httpreq_setTimeoutForRead(mHandle, seconds);
    return *this;
}

HttpRequest& HttpRequest::setSSLVerification(const std::string& caFile) {
    HttpEntries::x9httpreq_setSSLVerification(mHandle, caFile);
    return *this;
}

HttpRequest& HttpRequest::setHeaderPartten(const std::string& set) {
    HttpEntries::x9httpreq_setHeaderPartten(mHandle, set);
    return *this;
}

HttpRequest& HttpRequest::addHeader(const std::string& name, const std::string& value) {
    HttpEntries::x9httpreq_addHeader(mHandle, name, value);
    return *this;
}

HttpRequest& HttpRequest::addParam(const std::string& name, const std::string& value) {
    HttpEntries::x9httpreq_addParam(mHandle, name, value);
    return *this;
}

HttpRequest& HttpRequest::asRawBody(const std::string& contentType) {
    HttpEntries::x9httpreq_asRawBody(mHandle, contentType);
    return *this;
}

HttpRequest& HttpRequest::asRawTextBody() {
    HttpEntries::x9httpreq_asRawTextBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::asRawJsonBody() {
    HttpEntries::x9httpreq_asRawJsonBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::asRawXmlBody() {
    HttpEntries::x9httpreq_asRawXmlBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::asRawHtmlBody() {
    HttpEntries::x9httpreq_asRawHtmlBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::asFormUrlEncodedBody() {
    HttpEntries::x9httpreq_asFormUrlEncodedBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::asFormBody() {
    HttpEntries::x9httpreq_asFormBody(mHandle);
    return *this;
}

HttpRequest& HttpRequest::addFormFile(const std::string& field, const std::string& path, const std::string& fileName,
                                      const std::string& mimeType) {
    HttpEntries::x9httpreq_addFormFile(mHandle, field, path, fileName, mimeType);
    return *this;
}

HttpRequest& HttpRequest::addFormMemFile(const std::string& field, std::string_view bytes, const std::string& fileName,
                                         const std::string& mimeType) {
    HttpEntries::x9httpreq_addFormMemFile(mHandle, field, bytes.data(), unsigned(bytes.size()), fileName, mimeType);
    return *this;
}

HttpRequest& HttpRequest::addFormContent(const std::string& field, const std::string& content) {
    HttpEntries::x9httpreq_addFormContent(mHandle, field, content);
    return *this;
}

HttpRequest& HttpRequest::setRawBody(const std::string& body) {
    HttpEntries::x9httpreq_setRawBody(mHandle, body);
    return *this;
}

} // namespace vexa
