#pragma once

#include <functional>
#include <string>

#include "platform/base/Json.h"

namespace vexa {

enum class AdTestKind { Interstitial, RewardedVideo, Banner };

/// The steps of an ad that the test reporter is told of.
enum class AdTestStep {
    Request,
    FailEmpty,
    FailLoaded,
    FailLoading,
    FailOccupied,
    LoadSent,
    Loaded,
    LoadFailed,
    ShowCalled,
    Shown,
    NothingToShow,
    FailedToShow,
    Opened,
    Started,
    Rewarded,
    Closed,
    LeftApplication,
};

/// Tells a test server of every step of every ad, while its switch is on. It is off in the game, where each step
/// only becomes a line of the ads layer's debug log, which is off too.
class AdAutoTestHelper {
public:
    static constexpr const char* Protocol_Version = "1.0.0";
    static constexpr const char* Url_Ad_Test = "";
    static constexpr const char* TAG = "_AdAutoTestHelper_  ";
    static constexpr int timeOut = 180;

    struct HttpResponseMessage {
        std::string result;
        std::string data;
        int code = -1;
        std::string message;
    };
    using Reply = std::function<void(const HttpResponseMessage&)>;

    static void Initialize(bool open);
    static bool IsOpen();

    /// The text of a step, and its detail (a unit, an adapter or a message) after it.
    static std::string TextOf(AdTestStep step, AdTestKind kind, const std::string& detail = {});
    static void Post(AdTestStep step, AdTestKind kind, const std::string& detail = {});
    static void PosInitExecute() { PosLogInfo("Init execute"); }
    static void PostInitExecuteSuccess() { PosLogInfo("Init execute success"); }

    static void PosLogInfo(const std::string& text);
    /// Answers code -1 at once when the device is offline or there is no server to send to.
    static void CreateRequest(const std::string& url, const Json& body, Reply reply, const std::string& method);
    /// The headers of every post, in order.
    static std::vector<std::pair<std::string, std::string>> Headers();
};

} // namespace vexa
