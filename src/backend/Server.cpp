#include "backend/Server.h"

#include <filesystem>

#include <fmt/core.h>
#include <httplib.h>

namespace vexa::backend {
namespace {

constexpr std::string_view kApiPath = "/trelvan/api/";
constexpr size_t kMaxBodyBytes = 4 << 20;
constexpr size_t kThreads = 4;
constexpr int kHttpOk = 200;
constexpr int kBadGateway = 502;

std::string PathIn(const std::string& folder, const char* file) {
    if (folder.empty())
        return "";
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder + "/" + file;
}

/// Counts the bytes after unpacking, which the library's own limit does not.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        return body;
    const auto append = [&](const char* bytes, size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    };
    return !request.is_multipart_form_data() && read(append) ? std::optional(std::move(body)) : std::nullopt;
}

void Answer(httplib::Response& response, const Json& envelope) {
    response.set_content(envelope.Dump(), "application/json");
}

} // namespace

/// An open socket and the thread that accepts on it.
class Server::Listener {
public:
    Listener(Api& api, const std::atomic<bool>& isGarbled, const std::string& host, int port) {
        Configure();
        Route(api, isGarbled);
        mPort = port == 0 ? mHttp.bind_to_any_port(host) : mHttp.bind_to_port(host, port) ? port : -1;
        if (mPort < 0)
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
        mThread = std::jthread([this] {
            mHttp.listen_after_bind();
            mHasEnded = true;
        });
        // Until it runs, it could not be stopped.
        while (!mHttp.is_running() && !mHasEnded)
            std::this_thread::yield();
    }

    ~Listener() { mHttp.stop(); }

    int Port() const { return mPort; }

private:
    void Configure() {
        mHttp.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        mHttp.set_payload_max_length(kMaxBodyBytes);
        mHttp.set_tcp_nodelay(true);
        // An idle connection would hold a thread, and hold up stopping.
        mHttp.set_keep_alive_max_count(1);
        // The library's default would let a second server take a share of the port.
        mHttp.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void Route(Api& api, const std::atomic<bool>& isGarbled) {
        mHttp.set_pre_routing_handler([&isGarbled](const httplib::Request&, httplib::Response& response) {
            if (!isGarbled)
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = kBadGateway;
            response.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
            return httplib::Server::HandlerResponse::Handled;
        });
        mHttp.Post(fmt::format(R"({}\w{{1,64}})", kApiPath), [&api](const httplib::Request& request,
                                                                    httplib::Response& response,
                                                                    const httplib::ContentReader& read) {
            const std::optional<std::string> body = ReadBody(request, read);
            response.status = kHttpOk;
            Answer(response, body
                                 ? api.Handle({request.path.substr(kApiPath.size()), request.get_header_value("userid"),
                                               request.get_header_value("token"), *body})
                                 : api.ErrorEnvelope(Code::BadRequest, "the body is too large or unreadable"));
        });
        mHttp.set_error_handler([&api, &isGarbled](const httplib::Request&, httplib::Response& response) {
            if (!isGarbled)
                Answer(response, api.ErrorEnvelope(Code::BadRequest, "not a request of this API"));
        });
    }

    httplib::Server mHttp;
    int mPort = 0;
    std::atomic<bool> mHasEnded = false;
    std::jthread mThread;
};

Server::Server(Options options)
    : mOptions(std::move(options)),
      mApi(PathIn(mOptions.dataFolder, "backend.db"), Rules::Load(PathIn(mOptions.dataFolder, "backend-rules.json")),
           mOptions.clock) {
    SetListening(true);
}

Server::~Server() = default;

std::string Server::Url() const {
    return fmt::format("http://{}:{}", mOptions.host, mOptions.port);
}

void Server::SetListening(bool isListening) {
    if (!isListening) {
        mListener.reset();
    } else if (!mListener) {
        mListener = std::make_unique<Listener>(mApi, mIsGarbled, mOptions.host, mOptions.port);
        mOptions.port = mListener->Port();
    }
}

} // namespace vexa::backend
