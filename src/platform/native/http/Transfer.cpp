/*
 * Performs one HTTP request with libcurl and blocks until it ends. Transfer makes a Session for
 * the call; its constructor turns the HttpCall into libcurl options, and Run performs it and sorts
 * the outcome into an HttpResult. Bytes and progress go straight to the caller's sink, which can
 * stop the transfer. libcurl keeps pointers to the sink and the body, so the call, the sink and
 * the Session must all outlive Run.
 */
#include "platform/native/http/Transfer.h"

#include <memory>

#include <curl/curl.h>
#define ZLIB_CONST
#include <zlib.h>

namespace vexa::native {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kRangeNotSatisfiable = 416;

std::string Gzip(const std::string& text) {
    // Adding 16 to zlib's window bits asks for a gzip header and trailer: 15 + 16 = 31.
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    // Sized for the worst case, so the single deflate call below can finish; the surplus is cut
    // off afterwards.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

bool IsLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

/// A libcurl handle set up for one call, with the buffers it points into.
class Session {
public:
    Session(const HttpCall& call, const TransferSink& sink) : mCall(call) {
        SetConnection();
        SetHeaders();
        SetMethodAndBody();
        SetSink(sink);
    }

    HttpResult Run() {
        const CURLcode outcome = curl_easy_perform(mCurl.get());
        long status = 0;
        curl_easy_getinfo(mCurl.get(), CURLINFO_RESPONSE_CODE, &status);
        // Comes before the switch, because libcurl can report a 416 to a resumed GET as success. A
        // partial file that is already whole leads here: 1000 of 1000 bytes kept, and nothing left
        // to ask for.
        if (outcome == CURLE_RANGE_ERROR || (mCall.resumeFrom > 0 && status == kRangeNotSatisfiable))
            return {.code = CURLE_RANGE_ERROR, .refusedResume = true};
        switch (outcome) {
        // Without wantsResource a 404 also ends here, completed with code 404; with it, libcurl
        // fails the transfer and the next case applies.
        case CURLE_OK:
            return {.completed = true, .code = int(status)};
        case CURLE_HTTP_RETURNED_ERROR:
            return {.code = int(status)};
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return {.code = HttpResult::kNoConnection};
        default:
            return {.code = outcome};
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(mCurl.get(), option, value);
    }

    void SetConnection() {
        std::string url = mCall.url;
        // Other body kinds carry the parameters in the body. The separator depends on the url:
        // /a?x=1 with y=2 becomes /a?x=1&y=2.
        if (mCall.bodyKind == BodyKind::Raw && !mCall.params.empty())
            url += (url.find('?') == std::string::npos ? '?' : '&') + EncodedParams();
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, long(mCall.connectSeconds));
        // Together with the next option this limits silence, not total time: the transfer fails
        // after readSeconds below one byte a second.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long(mCall.readSeconds));
        Set(CURLOPT_RESUME_FROM_LARGE, curl_off_t(mCall.resumeFrom));
        Set(CURLOPT_FAILONERROR, long(mCall.wantsResource));
        Set(CURLOPT_FOLLOWLOCATION, long(mCall.wantsResource));
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (!mCall.caFile.empty())
            Set(CURLOPT_CAINFO, mCall.caFile.c_str());
        // A proxy named in the environment could never reach the embedded backend.
        if (IsLoopback(url))
            Set(CURLOPT_PROXY, "");
    }

    void SetHeaders() {
        // A name without a value takes away a header that libcurl would add by itself.
        AddHeader("Expect:");
        // For a body set by CURLOPT_POSTFIELDS libcurl would otherwise claim a url-encoded form.
        if (mCall.bodyKind == BodyKind::Raw && !mCall.headers.contains("Content-Type"))
            AddHeader("Content-Type:");
        // An empty value needs the form `name;`, as `name:` would remove the header instead of
        // sending it empty.
        for (const auto& [name, value] : mCall.headers) {
            if (name == "Accept-Encoding")
                Set(CURLOPT_ACCEPT_ENCODING, value.c_str()); // Also unpacks the reply.
            else
                AddHeader(value.empty() ? name + ";" : std::string(name).append(": ").append(value));
        }
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
    }

    void AddHeader(const std::string& line) {
        // A line break would start another header, so such a line is left out without an error.
        if (line.find_first_of("\r\n") == std::string::npos)
            mHeaders.reset(curl_slist_append(mHeaders.release(), line.c_str()));
    }

    void SetMethodAndBody() {
        if (mCall.method == HttpMethod::Get || mCall.method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, long(mCall.method == HttpMethod::Head));
            return;
        }
        // Setting the body makes libcurl send a POST; this only swaps the method's name, so PUT
        // and DELETE carry a body too.
        if (mCall.method != HttpMethod::Post)
            Set(CURLOPT_CUSTOMREQUEST, mCall.method == HttpMethod::Put ? "PUT" : "DELETE");
        if (mCall.bodyKind == BodyKind::MultipartForm) {
            SetMultipartBody();
            return;
        }
        mBody = mCall.bodyKind == BodyKind::Raw ? mCall.body : EncodedParams();
        // The caller gives plain text and this header; the packing happens here. Multipart bodies
        // have returned above and are not packed.
        if (const auto coding = mCall.headers.find("Content-Encoding");
            coding != mCall.headers.end() && coding->second == "gzip")
            mBody = Gzip(mBody);
        // With the size given, the body may contain NULs. libcurl does not copy it, hence the
        // member mBody.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(mBody.size()));
        Set(CURLOPT_POSTFIELDS, mBody.data());
    }

    void SetMultipartBody() {
        mForm.reset(curl_mime_init(mCurl.get()));
        for (const auto& [name, value] : mCall.params)
            AddPart({.field = name, .content = value});
        for (const FormPart& part : mCall.form)
            AddPart(part);
        Set(CURLOPT_MIMEPOST, mForm.get());
    }

    void AddPart(const FormPart& source) {
        curl_mimepart* part = curl_mime_addpart(mForm.get());
        curl_mime_name(part, source.field.c_str());
        if (source.path.empty())
            curl_mime_data(part, source.content.data(), source.content.size());
        else
            curl_mime_filedata(part, source.path.c_str());
        // Must follow curl_mime_filedata, which sets the name from the path.
        if (!source.fileName.empty())
            curl_mime_filename(part, source.fileName.c_str());
        if (!source.mimeType.empty())
            curl_mime_type(part, source.mimeType.c_str());
    }

    void SetSink(const TransferSink& sink) {
        Set(CURLOPT_WRITEDATA, &sink);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_XFERINFODATA, &sink);
        Set(CURLOPT_XFERINFOFUNCTION, &Progress);
        // Progress calls are off by default; without them the sink could not stop a silent
        // transfer.
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    // Returning fewer bytes than were given makes libcurl stop with a write error. The unnamed
    // size is always 1.
    static size_t Receive(char* bytes, size_t, size_t count, void* sink) {
        return static_cast<TransferSink*>(sink)->receive({bytes, count}) ? count : 0;
    }

    static int Progress(void* sink, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        return static_cast<TransferSink*>(sink)->progress(received, total) ? 0 : 1;
    }

    std::string EncodedParams() const {
        std::string encoded;
        for (const auto& [name, value] : mCall.params)
            encoded += (encoded.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
        return encoded;
    }

    std::string Escape(const std::string& text) const {
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(mCurl.get(), text.c_str(), int(text.size())), curl_free);
        return escaped ? escaped.get() : "";
    }

    const HttpCall& mCall;
    // Members are destroyed in reverse order: the form, then the handle, then the headers and the
    // body the handle points to.
    std::string mBody;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mCurl{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mForm{nullptr, curl_mime_free};
};

} // namespace

HttpResult Transfer(const HttpCall& call, const TransferSink& sink) {
    // A static local is initialised once even if two workers arrive together. A failure is kept
    // and answers every later call.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK ? Session(call, sink).Run() : HttpResult{.code = initialised};
}

} // namespace vexa::native
