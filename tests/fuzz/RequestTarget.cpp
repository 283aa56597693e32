#include "Fuzz.h"

#include <map>

#include "backend/Api.h"
#include "backend/Endpoints.h"

namespace vexa::fuzz {
namespace {

using backend::Api;
using backend::Code;
using backend::Millis;

constexpr Millis kMondayNoon = 1'780'315'200'000;
constexpr Millis kHalfDay = backend::kDay / 2;
constexpr int kMostRequests = 16;

struct Identity {
    std::string userId;
    std::string token;
};

/// The shipped rules, with gift codes of every kind that a redemption can meet.
backend::Rules RulesWithGiftCodes() {
    constexpr const char* kGiftCodes = R"([
        {"code": "Coins", "reward": [{"itemid": "1001", "value": 500, "commond": ""}]},
        {"code": "Once", "reward": [{"itemid": "1002", "value": 1, "commond": ""}], "maxUses": 1},
        {"code": "Old", "reward": [], "validUntil": 1780315200000},
        {"code": "Soon", "reward": [], "validFrom": 1780315200001}
    ])";
    Json rules = Json::Parse(backend::Rules::ShippedText());
    rules.Set("giftCodes", Json::Parse(kGiftCodes));
    return backend::Rules::Parse(rules.Dump());
}

Identity LogIn(Api& api, const std::string& device) {
    const Json envelope = api.Handle({"deviceLogin", "", "", Json(Json::Object{{"deviceId", device}}).Dump()});
    const Json identity = Json::Parse(envelope["data"].AsString());
    return {identity["userId"].AsString(), identity["token"].AsString()};
}

} // namespace

// One request a line: who sends it, the endpoint, a space and the body. The sender is 0 for the player with its token,
// 1 for the player's id with no token, 2 for the player's id with the other player's token, 3 for the other player's
// id with the player's token and anything else for no id and a made-up token. The player is whoever logged in last.
// A line of "+" lets half a day pass.
void Request(std::string_view input) {
    static const backend::Rules kRules = RulesWithGiftCodes();
    Millis now = kMondayNoon;
    Api api("", kRules, [&now] { return now; });
    Identity player = LogIn(api, "player");
    const Identity other = LogIn(api, "other");
    // Each user's newest token, the only one that lets a request in.
    std::map<std::string, std::string> newest{{player.userId, player.token}, {other.userId, other.token}};

    for (int count = 0; !input.empty() && count < kMostRequests; ++count) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        if (line == "+") {
            now += kHalfDay;
            continue;
        }
        if (line.empty())
            continue;
        const std::string_view request = line.substr(1);
        const std::string endpoint(request.substr(0, request.find(' ')));
        const std::string body(request.substr(std::min(request.size(), endpoint.size() + 1)));
        const char sender = line.front();
        const Identity identity = sender == '0'   ? player
                                  : sender == '1' ? Identity{player.userId, ""}
                                  : sender == '2' ? Identity{player.userId, other.token}
                                  : sender == '3' ? Identity{other.userId, player.token}
                                                  : Identity{"", "made up"};

        const Json envelope = api.Handle({endpoint, identity.userId, identity.token, body});
        const Code code = Code(envelope["code"].AsInt());
        Expect(code != Code::ServerError, "no request makes the backend fail");
        const auto known = newest.find(identity.userId);
        if (endpoint != "deviceLogin" && (known == newest.end() || known->second != identity.token))
            Expect(code == (backend::FindEndpoint(endpoint) ? Code::BadToken : Code::BadRequest),
                   "a request without its user's token is refused");
        if (code != Code::Success)
            continue;
        // The game reads the data of every success as JSON.
        const Json data = Json::Parse(envelope["data"].AsString());
        if (endpoint == "deviceLogin") {
            player = {data["userId"].AsString(), data["token"].AsString()};
            newest[player.userId] = player.token;
        }
    }
}

} // namespace vexa::fuzz
