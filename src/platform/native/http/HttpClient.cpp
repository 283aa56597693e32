/*
 * Runs each queued call on a worker, trying again until one attempt completes, and posts the last
 * result to the queue its sender named.
 */
#include "platform/native/http/HttpClient.h"

namespace vexa::native {
namespace {

constexpr std::chrono::seconds kGraceAtShutdown{2};
constexpr size_t kMaxReplyBytes = 32 << 20;

} // namespace

HttpClient::~HttpClient() {
    // One deadline for all waiting requests together; once it passes, those not yet tried are
    // answered with the default result, kNoConnection.
    mDeadline = Clock::now() + kGraceAtShutdown;
}

void HttpClient::Send(HttpCall call, std::string queue, Handler handler) {
    mWorker.Add([this, call = std::move(call), queue = std::move(queue), handler = std::move(handler)] {
        std::string body;
        HttpResult result;
        // Retries come on top of the first attempt: 2 allow three.
        for (int attempt = 0; !result.completed && attempt <= call.retries && HasTimeLeft(); ++attempt)
            result = Attempt(call, body);
        Core::Get().Post(queue, [handler, result, body = std::move(body)] { handler(result, body); });
    });
}

HttpResult HttpClient::Attempt(const HttpCall& call, std::string& body) const {
    body.clear();
    return Transfer(call,
                    {.receive = [&](std::string_view bytes) { return body.append(bytes).size() < kMaxReplyBytes; },
                     .progress = [this](std::int64_t, std::int64_t) { return HasTimeLeft(); }});
}

} // namespace vexa::native
