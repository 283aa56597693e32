/*
 * Runs an HTTP server on a thread of its own and shares its state with the test under one mutex. A
 * handler notes the request, waits out any delay, then gives the answer set at that time.
 */
#include "support/StubServer.h"

#include <condition_variable>

#include <httplib.h>

namespace vexa {

struct StubServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        for (const auto& [field, part] : request.files)
            requests.back().body += field + ":" + part.filename + "=" + part.content + ";";
        // Waiting releases the mutex, so Requests already shows this request and other calls can
        // go on. Status and body are read afterwards, so a change made during the wait still
        // counts.
        ended.wait_for(lock, delay, [this] { return isEnding; });
        // With 200 the status is left unset, which lets the library choose 206 for a range.
        if (status != 200)
            response.status = status;
        response.set_content(body, "application/json");
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool isEnding = false;
    std::chrono::milliseconds delay{0};
    std::vector<Request> requests;
    int status = 200;
    std::string body;
    httplib::Server http;
    int port = 0;
    // Declared last, so it is destroyed and joined first, while the server and mutex it uses still
    // exist.
    std::jthread thread;
};

StubServer::StubServer() : mState(std::make_unique<State>()) {
    const httplib::Server::Handler handler = std::bind_front(&State::Handle, mState.get());
    mState->http.Get(".*", handler).Post(".*", handler).Put(".*", handler).set_tcp_nodelay(true);
    mState->port = mState->http.bind_to_any_port("127.0.0.1");
    mState->thread = std::jthread([this] { mState->http.listen_after_bind(); });
    // Stopping a server that is not yet running does nothing, and the join would then wait
    // forever.
    while (!mState->http.is_running())
        std::this_thread::yield();
}

StubServer::~StubServer() {
    {
        const std::scoped_lock lock(mState->mutex);
        // Set under the mutex, so a handler about to wait cannot miss the wake-up.
        mState->isEnding = true;
    }
    mState->ended.notify_all();
    mState->http.stop();
}

std::string StubServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(mState->port);
}

void StubServer::AnswerWith(int status, std::string body) {
    const std::scoped_lock lock(mState->mutex);
    mState->status = status;
    mState->body = std::move(body);
}

void StubServer::HoldAnswers(std::chrono::milliseconds delay) {
    const std::scoped_lock lock(mState->mutex);
    mState->delay = delay;
}

std::vector<StubServer::Request> StubServer::Requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

} // namespace vexa
