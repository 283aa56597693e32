#pragma once

#include <atomic>
#include <chrono>

#include "platform/native/core/Worker.h"
#include "platform/native/http/Transfer.h"

namespace vexa::native {

/// Sends requests in the background. They go one at a time, so a later save never overtakes an earlier one.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResult& result, const std::string& body)>;

    /// The client of the installed library; null before install and after uninstall.
    static HttpClient* Installed();

    /// Lets the waiting requests go out, but not for long.
    ~HttpClient();

    /// Calls `handler` exactly once, from the named queue of the core.
    void Send(HttpCall call, std::string queue, Handler handler);

private:
    using Clock = std::chrono::steady_clock;

    HttpResult Attempt(const HttpCall& call, std::string& body) const;
    bool HasTimeLeft() const { return Clock::now() < mDeadline.load(); }

    std::atomic<Clock::time_point> mDeadline = Clock::time_point::max();
    Worker mWorker;
};

} // namespace vexa::native
