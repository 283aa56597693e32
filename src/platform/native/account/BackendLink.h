#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Json.h"

namespace vexa::native {

/// The account library's line to the backend: where it is, who we are, and how its envelopes are read.
class BackendLink {
public:
    static constexpr int kSuccess = 0;
    static constexpr int kServerError = -1000;
    static constexpr int kHttpError = -1002;
    static constexpr int kHttpJsonError = -1003;

    struct Settings {
        std::string loginUrl;
        std::string gameUrl;
        std::string pathPrefix;
        std::string channelId;
        std::string deviceId;
        int gameId = 0;
        int protocolVersion = 1;
        int interfaceVersion = 1;
    };

    /// Known from a login on, and never written to disk.
    struct Identity {
        std::string userId;
        std::string token;
        std::string scene;
    };

    struct Reply {
        int code = kHttpError;
        std::string message;
        Json data;
    };
    using Handler = std::function<void(const Reply&)>;

    /// Calls `handler` once, from the core's main queue and in the order of the requests, if the link still exists.
    void Post(const std::string& baseUrl, const std::string& endpoint, const Json& body, Handler handler);

    Settings settings;
    Identity identity;

private:
    std::shared_ptr<bool> mLifetime = std::make_shared<bool>();
};

} // namespace vexa::native
