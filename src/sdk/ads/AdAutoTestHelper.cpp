/*
 * Turns each step of an ad's life into a line of text, writes it to the ads layer's debug log and,
 * while the switch is on, posts it as JSON over HTTP. Post builds the text with TextOf and hands
 * it to PosLogInfo, which logs it, checks the switch and calls CreateRequest. That adds the result
 * of Headers, sends, and turns the outcome into an HttpResponseMessage for the reply callback. The
 * switch and the cached version sit in one shared state, so a step posted before Initialize finds
 * the switch off.
 */
#include "sdk/ads/AdAutoTestHelper.h"

#include <array>

#include "net/bindings/CoreNative.h"
#include "net/bindings/HttpNative.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdNetwork.h"
#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/bridges/VorkaNativeUtil.h"

namespace vexa {
namespace {

// made records that the first Initialize has written its log line; version stays empty until
// Headers first needs it.
struct HelperState {
    bool open = false;
    bool made = false;
    std::string version;
};

HelperState& State() {
    return Engine::Service<HelperState>();
}

// These four tables are indexed by the value of AdTestKind, so their entries must keep its order,
// and a new kind needs an entry in each.
constexpr std::array<const char*, 3> kRequestNames{"RequestInterstitialAd", "RequestRewardedVideoAd",
                                                   "RequestBannerAd"};
constexpr std::array<const char*, 3> kShowNames{"ShowInterstitialAd", "ShowRewardedVideoAd", "ShowBannerAd"};
constexpr std::array<const char*, 3> kOnNames{"OnInterstitialAd", "OnRewardedVideoAd", "OnBannerAd"};
constexpr std::array<const char*, 3> kClickNames{"onInterstitialAdClick", "onRewardedVideoAdClick", "onBannerAdClick"};

void Debug(const std::string& text) {
    SdkIntegrateManager::Log(AdAutoTestHelper::TAG + text);
}

} // namespace

void AdAutoTestHelper::Initialize(bool open) {
    State().open = open;
    // The switch follows every call, but exchange hands back the old value of made, so only the
    // first call gets as far as the log line.
    if (std::exchange(State().made, true))
        return;
    Debug("Initialize  AdAutoTestHelper");
}

bool AdAutoTestHelper::IsOpen() {
    return State().open;
}

// The kind picks a word from each table and the step picks the text around it: Opened for a Banner
// with detail "x" gives "OnBannerAdOpening    adapterName:x". Steps without a place for the detail
// drop it.
std::string AdAutoTestHelper::TextOf(AdTestStep step, AdTestKind kind, const std::string& detail) {
    const auto k = static_cast<std::size_t>(kind);
    const std::string request = kRequestNames[k];
    std::string show = kShowNames[k];
    const std::string on = kOnNames[k];
    switch (step) {
    case AdTestStep::Request:
        return request + "    adUnitId:" + detail;
    case AdTestStep::FailEmpty:
        return request + " execute fail    adUnitId is empty";
    case AdTestStep::FailLoaded:
        return request + " execute fail    ad has loaded";
    case AdTestStep::FailLoading:
        return request + " execute fail    ad is loading";
    case AdTestStep::FailOccupied:
        return request + " execute fail    ad is occupied";
    case AdTestStep::LoadSent:
        // Only a rewarded video repeats its unit here; for the other kinds the detail is ignored.
        return kind == AdTestKind::RewardedVideo ? request + " execute success    adUnitId:" + detail
                                                 : request + " execute success";
    case AdTestStep::Loaded:
        return on + "Loaded    adapterName:" + detail;
    case AdTestStep::LoadFailed:
        return on + "FailedToLoad    message:" + detail;
    case AdTestStep::ShowCalled:
        return show;
    case AdTestStep::Shown:
        return show + " execute success";
    case AdTestStep::NothingToShow:
        return show + " execute fail";
    case AdTestStep::FailedToShow:
        return on + "FailedToShow    message:" + detail;
    case AdTestStep::Opened:
        return on + "Opening    adapterName:" + detail;
    case AdTestStep::Started:
        return on + "Started    adapterName:" + detail;
    case AdTestStep::Rewarded:
        return on + "Rewarded    adapterName:" + detail;
    case AdTestStep::Closed:
        return on + "Closed    adapterName:" + detail;
    case AdTestStep::LeftApplication:
        return on + "LeftApplication " + kClickNames[k] + "    adapterName:" + detail;
    }
    // Reached only by a value outside the enum, as every named step returns above.
    return {};
}

void AdAutoTestHelper::Post(AdTestStep step, AdTestKind kind, const std::string& detail) {
    PosLogInfo(TextOf(step, kind, detail));
}

void AdAutoTestHelper::PosLogInfo(const std::string& text) {
    // Logged before the switch is checked, so the debug log shows the step, and the state of the
    // switch, even when nothing is posted.
    Debug(fmt::format("PosLogInfo    AD_AUTO_TEST_HELPER_OPEN:{}     {}", IsOpen() ? "True" : "False", text));
    if (!IsOpen())
        return;
    // The outcome is only logged: a report that fails is not kept or sent again.
    const auto replied = [](const HttpResponseMessage& reply) {
        Debug(reply.code == 0 ? "send to server success" : "send to server failed");
    };
    if (!Guard([&] { CreateRequest(Url_Ad_Test, Json::Object{{"log_info", text}}, replied, "POST"); }))
        SdkIntegrateManager::LogWarning(std::string(TAG) + "PosLogInfo  Exception");
}

std::vector<std::pair<std::string, std::string>> AdAutoTestHelper::Headers() {
    // Asked for once and then kept; an empty answer is not kept, so the next call asks again.
    if (State().version.empty())
        State().version = VorkaNativeUtil::getVersionName();
    // This object travels as JSON text inside a single header named data, not in the body.
    const Json data = Json::Object{{"platform", 2}, {"protocol", Protocol_Version}, {"version", State().version}};
    return {{"Content-Type", "application/json"}, {"platform", "android"}, {"data", data.Dump()}};
}

void AdAutoTestHelper::CreateRequest(const std::string& url, const Json& body, Reply reply, const std::string& method) {
    const auto headers = Headers();
    // A null body becomes empty text, and the request then gets no body at all.
    const std::string text = body.IsNull() ? "" : body.Dump();
    Debug(fmt::format("CreateBaseRequest body {} headers {}", text, headers.size()));
    // Here, as with an empty url, reply runs before CreateRequest returns, so the caller must be
    // ready for it by then.
    if (!AdNetworkService::Get().IsReachable())
        return reply({.result = {}, .data = {}, .code = -1, .message = {}});
    // Without a server, as in the game, a post fails as one to nowhere would.
    if (url.empty())
        return reply({.result = {}, .data = {}, .code = -1, .message = "http error"});

    auto request = HttpNative::HttpRequest::create(method == "POST" ? HttpNative::EHttpType::HTTP_POST
                                                                    : HttpNative::EHttpType::HTTP_GET);
    request.setUrl(url).setTimeoutForRead(timeOut);
    for (const auto& [name, value] : headers)
        request.addHeader(name, value);
    if (!text.empty())
        request.asRawJsonBody().setRawBody(text);
    // The answer may come after this call has returned, so the lambda holds its own copies of
    // reply and url.
    const auto answered = [reply, url](bool completed, const std::string&, int status, const std::string& received,
                                       void*) {
        if (!completed || status < 0) {
            Debug(fmt::format("http error: {} , request:{}", status, url));
            return reply({.result = received, .data = {}, .code = -1, .message = "http error"});
        }
        // Any other status, 204 included, counts as failed; the received text is still passed on
        // in result.
        if (status != 200)
            return reply({.result = received, .data = {}, .code = -1, .message = {}});
        // The code starts at -1, so an answer without one counts as failed. From
        // {"code":0,"data":{"a":1}} the caller gets code 0 and data as the object's JSON text,
        // while a data that is already a string is passed on without quotes.
        HttpResponseMessage message{.result = received, .data = {}, .code = -1, .message = {}};
        Guard([&] {
            const Json answer = Json::Parse(received);
            if (const Json* code = answer.Find("code"))
                message.code = code->AsInt();
            if (const Json* data = answer.Find("data"))
                message.data = data->IsString() ? data->AsString() : data->Dump();
            if (const Json* msg = answer.Find("msg"); msg && msg->IsString())
                message.message = msg->AsString();
        });
        Debug(
            fmt::format("reply {} code {} data {} message {}", received, message.code, message.data, message.message));
        reply(message);
    };
    // A request that could not be sent is reported in the same form as a transport error, so
    // callers handle both alike.
    if (!request.send(answered, CoreNative::x9core_getMainRecvQueue()))
        reply({.result = {}, .data = {}, .code = -1, .message = "http error"});
}

} // namespace vexa
