/*
 * Implements the x9http and x9httpreq entries over one Library object that lives from install to
 * uninstall. A request is created with the default timeouts, changed through setters, and then
 * sent, which takes it out of the unsent map and passes its call to the client. The map is what
 * makes a handle valid: Edit and send look the pointer up before they read through it. Replies
 * come back through onReply, on the queue named at sending.
 */
#include <algorithm>

#include "platform/native/core/Boundary.h"
#include "platform/native/http/HttpClient.h"
#include "platform/native/x9http.h"

using namespace vexa::native;

struct X9HttpRequest {
    HttpCall call;
    // Only the name is kept; the set is looked up at sending, so headers added to it until then
    // still count.
    std::string headerSet;
    void* other = nullptr;
};

namespace {

/// What exists from install to uninstall.
struct Library {
    X9HttpCallbacks callbacks{};
    HttpCall defaults;
    std::map<std::string, HttpHeaders> headerSets;
    // Owns each request until it is sent; one that never is stays here until uninstall.
    std::map<X9HttpRequest*, std::unique_ptr<X9HttpRequest>> unsent;
    HttpClient client;
};

std::unique_ptr<Library> gLibrary;

/// Applies a change to a request that was created and is not yet sent.
template <class Change>
int Edit(X9HttpRequest* request, Change change) {
    // Compares the pointer only, so a handle that is not in the map is refused without being read.
    if (!gLibrary || !gLibrary->unsent.contains(request))
        return kFailed;
    change(request->call);
    return kOk;
}

int AddPart(X9HttpRequest* request, FormPart part) {
    return Edit(request, [&](HttpCall& call) { call.form.push_back(std::move(part)); });
}

} // namespace

HttpClient* HttpClient::Installed() {
    return gLibrary ? &gLibrary->client : nullptr;
}

int x9http_install(const void* callbacks, int callbacksSize) {
    const auto table = ReadCallbacks<X9HttpCallbacks>(callbacks, callbacksSize);
    if (!table || gLibrary)
        return kFailed;
    gLibrary = std::make_unique<Library>();
    gLibrary->callbacks = *table;
    return kOk;
}

int x9http_uninstall() {
    gLibrary.reset();
    return kOk;
}

int x9http_addHeaderPartten(const char* set, const char* name, const char* value) {
    if (!gLibrary)
        return kFailed;
    gLibrary->headerSets[Text(set)][Text(name)] = Text(value);
    return kOk;
}

int x9http_clearHeaderPartten(const char* set) {
    return Status(gLibrary && gLibrary->headerSets.erase(Text(set)) > 0);
}

int x9http_setDefaultTimeout(int connect, int read) {
    if (!gLibrary)
        return kFailed;
    // Requests copy the defaults when created, so those that already exist keep their old
    // timeouts.
    gLibrary->defaults.connectSeconds = connect;
    gLibrary->defaults.readSeconds = read;
    return kOk;
}

// This entry and the next two forward to the core, so a queue made here is the same as one made
// through x9core.
int x9http_createRecvQueue(const char* name) {
    return x9core_createRecvQueue(name);
}

int x9http_tickRecvQueue(const char* name) {
    return x9core_tickRecvQueue(name);
}

int x9http_destroyRecvQueue(const char* name) {
    return x9core_destroyRecvQueue(name);
}

X9HttpRequest* x9httpreq_create(int method) {
    // The range is checked before the cast: 0 to 4 are the known methods, so -1 and 5 give null.
    if (!gLibrary || method < int(HttpMethod::Get) || method > int(HttpMethod::Delete))
        return nullptr;
    auto request = std::make_unique<X9HttpRequest>(X9HttpRequest{gLibrary->defaults});
    request->call.method = HttpMethod(method);
    X9HttpRequest* handle = request.get();
    gLibrary->unsent.emplace(handle, std::move(request));
    return handle;
}

int x9httpreq_setUrl(X9HttpRequest* request, const char* url) {
    return Edit(request, [=](HttpCall& call) { call.url = Text(url); });
}

int x9httpreq_setHeaderPartten(X9HttpRequest* request, const char* set) {
    return Edit(request, [=](HttpCall&) { request->headerSet = Text(set); });
}

int x9httpreq_addHeader(X9HttpRequest* request, const char* name, const char* value) {
    return Edit(request, [=](HttpCall& call) { call.headers[Text(name)] = Text(value); });
}

int x9httpreq_addParam(X9HttpRequest* request, const char* name, const char* value) {
    // Unlike headers, a repeated name adds a second parameter, and the order is kept.
    return Edit(request, [=](HttpCall& call) { call.params.emplace_back(Text(name), Text(value)); });
}

int x9httpreq_setTimeoutForConnect(X9HttpRequest* request, int seconds) {
    return Edit(request, [=](HttpCall& call) { call.connectSeconds = seconds; });
}

int x9httpreq_setTimeoutForRead(X9HttpRequest* request, int seconds) {
    return Edit(request, [=](HttpCall& call) { call.readSeconds = seconds; });
}

int x9httpreq_setRetry(X9HttpRequest* request, int count) {
    // The client runs while `attempt <= retries`, so -1 would rule out even the first attempt.
    return Edit(request, [=](HttpCall& call) { call.retries = std::max(count, 0); });
}

int x9httpreq_setOther(X9HttpRequest* request, void* other) {
    return Edit(request, [=](HttpCall&) { request->other = other; });
}

int x9httpreq_setSSLVerification(X9HttpRequest* request, const char* caFile) {
    return Edit(request, [=](HttpCall& call) { call.caFile = Text(caFile); });
}

int x9httpreq_asRawBody(X9HttpRequest* request, const char* contentType) {
    return Edit(request, [=](HttpCall& call) {
        call.bodyKind = BodyKind::Raw;
        call.headers["Content-Type"] = Text(contentType);
    });
}

int x9httpreq_asRawTextBody(X9HttpRequest* request) {
    return x9httpreq_asRawBody(request, "text/plain");
}

int x9httpreq_asRawJsonBody(X9HttpRequest* request) {
    return x9httpreq_asRawBody(request, "application/json");
}

int x9httpreq_asRawXmlBody(X9HttpRequest* request) {
    return x9httpreq_asRawBody(request, "application/xml");
}

int x9httpreq_asRawHtmlBody(X9HttpRequest* request) {
    return x9httpreq_asRawBody(request, "text/html");
}

int x9httpreq_setRawBody(X9HttpRequest* request, const char* body) {
    return Edit(request, [=](HttpCall& call) { call.body = Text(body); });
}

int x9httpreq_asFormUrlEncodedBody(X9HttpRequest* request) {
    return Edit(request, [](HttpCall& call) { call.bodyKind = BodyKind::UrlEncodedForm; });
}

int x9httpreq_asFormBody(X9HttpRequest* request) {
    return Edit(request, [](HttpCall& call) { call.bodyKind = BodyKind::MultipartForm; });
}

int x9httpreq_addFormFile(X9HttpRequest* request, const char* field, const char* path, const char* fileName,
                          const char* mimeType) {
    // Only the path is stored. The file is read during the transfer, so it must stay in place
    // until the reply.
    return AddPart(request, {Text(field), "", Text(path), Text(fileName), Text(mimeType)});
}

int x9httpreq_addFormMemFile(X9HttpRequest* request, const char* field, const void* bytes, unsigned length,
                             const char* fileName, const char* mimeType) {
    // The bytes are copied into the part, so the caller may reuse the buffer afterwards.
    return AddPart(request, {Text(field), std::string(Bytes(bytes, length)), "", Text(fileName), Text(mimeType)});
}

int x9httpreq_addFormContent(X9HttpRequest* request, const char* field, const char* content) {
    return AddPart(request, {Text(field), Text(content)});
}

int x9httpreq_send(X9HttpRequest* request, const char* replyQueue, int replyHandle) {
    if (!gLibrary || !gLibrary->unsent.contains(request))
        return kFailed;
    // Taking the request out of the map ends the handle: a second send or a late setter fails.
    const auto sent = std::move(gLibrary->unsent.extract(request).mapped());
    // A name without a set creates an empty one here, which adds nothing.
    const HttpHeaders& shared = gLibrary->headerSets[sent->headerSet];
    // insert keeps what is present, so the request's own header wins: X-A with 1 on the request
    // beats X-A with 2 in the set.
    sent->call.headers.insert(shared.begin(), shared.end());

    // Copies the url before the call is moved away below. It also holds onReply itself rather than
    // reaching for gLibrary, which may be gone when the reply arrives.
    auto deliver = [onReply = gLibrary->callbacks.onReply, replyHandle, url = sent->call.url,
                    other = sent->other](const HttpResult& result, const std::string& body) {
        onReply(replyHandle, result.completed, url.c_str(), result.code, body.c_str(), other);
    };
    gLibrary->client.Send(std::move(sent->call), Text(replyQueue), std::move(deliver));
    return kOk;
}
