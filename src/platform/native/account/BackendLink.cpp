/*
 * Sends requests to the backend and turns whatever comes back into a `Reply`. `Post` wraps the
 * handler in one closure, used with an HTTP client or without, which drops the reply once the link
 * is gone and otherwise passes it through `ReadReply`. Transport failures, unreadable bodies and
 * the backend's own error codes all reach the handler as a code.
 */
#include "platform/native/account/BackendLink.h"

#include "platform/native/http/HttpClient.h"

namespace vexa::native {
namespace {

BackendLink::Reply ReadReply(const HttpResult& result, const std::string& body) {
    if (!result.completed)
        return {BackendLink::kHttpError};
    try {
        const Json envelope = Json::Parse(body);
        if (const int code = envelope["code"].AsInt(); code != BackendLink::kSuccess)
            return {code, envelope["message"].IsString() ? envelope["message"].AsString() : ""};
        // The payload is JSON text inside a JSON string, so it is parsed a second time. A broken
        // payload ends as `kHttpJsonError`, just like a broken envelope.
        return {BackendLink::kSuccess, "", Json::Parse(envelope["data"].AsString())};
    } catch (const JsonError&) {
        return {BackendLink::kHttpJsonError};
    }
}

} // namespace

void BackendLink::Post(const std::string& baseUrl, const std::string& endpoint, const Json& body, Handler handler) {
    auto deliver = [lifetime = std::weak_ptr(mLifetime), handler = std::move(handler)](const HttpResult& result,
                                                                                       const std::string& reply) {
        // The handler may refer to objects that live no longer than the link, so it must not run
        // after `mLifetime` has expired.
        if (!lifetime.expired())
            handler(ReadReply(result, reply));
    };
    HttpClient* client = HttpClient::Installed();
    if (!client) {
        // Queued instead of called here, so that the handler does not run before `Post` has
        // returned.
        Core::Get().Post(Core::kMainQueue, [deliver] { deliver({}, ""); });
        return;
    }
    HttpCall call{.method = HttpMethod::Post, .url = baseUrl + "/" + settings.pathPrefix + "/api/" + endpoint};
    call.body = body.Dump();
    call.headers = {{"Content-Type", "application/json"},
                    {"userid", identity.userId},
                    {"token", identity.token},
                    {"scene", identity.scene},
                    {"version", Core::Get().VersionCode()},
                    {"channelId", settings.channelId},
                    {"gameid", std::to_string(settings.gameId)},
                    {"protocolVer", std::to_string(settings.protocolVersion)},
                    {"interfaceVer", std::to_string(settings.interfaceVersion)}};
    client->Send(std::move(call), Core::kMainQueue, std::move(deliver));
}

} // namespace vexa::native
