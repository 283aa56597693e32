#pragma once

/// The HTTP library: requests and downloads. Requests leave in the order they were sent. See x9core.h for the rules.
extern "C" {

struct X9HttpRequest;

struct X9HttpCallbacks {
    /// `code` is the HTTP status of a completed transfer, -1 without a connection, else a libcurl error number.
    void (*onReply)(int handle, int completed, const char* url, int code, const char* body, void* other);
};

struct X9DownloadCallbacks {
    /// `code` is 0 once the file is whole, -1 without a connection, else an HTTP status or a libcurl error number.
    void (*onFinished)(int handle, const char* url, const char* target, int code);
    void (*onProgress)(int handle, const char* url, unsigned downloaded, unsigned total);
};

int x9http_install(const void* callbacks, int callbacksSize);
/// Gives the requests already sent a moment to arrive.
int x9http_uninstall();
/// Puts a header into a named set, replacing one of the same name.
int x9http_addHeaderPartten(const char* set, const char* name, const char* value);
int x9http_clearHeaderPartten(const char* set);
/// Time-outs are in seconds.
int x9http_setDefaultTimeout(int connect, int read);
int x9http_createRecvQueue(const char* name);
int x9http_tickRecvQueue(const char* name);
int x9http_destroyRecvQueue(const char* name);

/// `method`: 0 GET, 1 POST, 2 HEAD, 3 PUT, 4 DELETE. Null for any other, or before install.
X9HttpRequest* x9httpreq_create(int method);
int x9httpreq_setUrl(X9HttpRequest* request, const char* url);
int x9httpreq_setHeaderPartten(X9HttpRequest* request, const char* set);
/// With "Content-Encoding: gzip" a raw body is compressed.
int x9httpreq_addHeader(X9HttpRequest* request, const char* name, const char* value);
/// Goes into the body of a form, else into the URL.
int x9httpreq_addParam(X9HttpRequest* request, const char* name, const char* value);
int x9httpreq_setTimeoutForConnect(X9HttpRequest* request, int seconds);
int x9httpreq_setTimeoutForRead(X9HttpRequest* request, int seconds);
/// How often to try again when the transfer does not complete; never by default.
int x9httpreq_setRetry(X9HttpRequest* request, int count);
int x9httpreq_setOther(X9HttpRequest* request, void* other);
/// Certificates are always checked: against this file, or else the system's authorities.
int x9httpreq_setSSLVerification(X9HttpRequest* request, const char* caFile);
int x9httpreq_asRawBody(X9HttpRequest* request, const char* contentType);
int x9httpreq_asRawTextBody(X9HttpRequest* request);
int x9httpreq_asRawJsonBody(X9HttpRequest* request);
int x9httpreq_asRawXmlBody(X9HttpRequest* request);
int x9httpreq_asRawHtmlBody(X9HttpRequest* request);
int x9httpreq_setRawBody(X9HttpRequest* request, const char* body);
int x9httpreq_asFormUrlEncodedBody(X9HttpRequest* request);
int x9httpreq_asFormBody(X9HttpRequest* request);
int x9httpreq_addFormFile(X9HttpRequest* request, const char* field, const char* path, const char* fileName,
                          const char* mimeType);
int x9httpreq_addFormMemFile(X9HttpRequest* request, const char* field, const void* bytes, unsigned length,
                             const char* fileName, const char* mimeType);
int x9httpreq_addFormContent(X9HttpRequest* request, const char* field, const char* content);
/// Takes the request over. Exactly one reply follows, on the named queue.
int x9httpreq_send(X9HttpRequest* request, const char* replyQueue, int replyHandle);

int x9dl_install(const void* callbacks, int callbacksSize);
int x9dl_uninstall();
/// Downloads run from install on. Stopping holds back those that have not begun.
int x9dl_start();
int x9dl_stop();
/// The file grows as "<target>.part" and takes its name when whole. A negative `progressHandle` means no progress.
int x9dl_httpDownload(const char* url, const char* target, int supportResume, const char* replyQueue, int replyHandle,
                      const char* progressQueue, int progressHandle);
/// Abandons the downloads of that URL, which finish with a failure, and removes their partial files.
int x9dl_deleteDownload(const char* url);
}
