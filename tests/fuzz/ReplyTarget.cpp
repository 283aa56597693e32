#include "Fuzz.h"

#include "net/HttpRespondBase.h"
#include "net/HttpResponses.h"

namespace vexa::fuzz {
namespace {

template <class T>
void ReadAs(const std::string& text) {
    T value;
    try {
        value = FromJsonText<T>(text);
    } catch (const JsonError&) {
        return;
    }
    const std::string written = ToJsonText(value);
    Expect(ToJsonText(FromJsonText<T>(written)) == written, "a reply's data reads back as it was written");
}

/// Every kind of data that the game reads out of a reply.
void ReadData(const std::string& data) {
    // The user data comes as the bare map, which the game wraps before it reads it.
    ReadAs<HttpRespondUserData>(R"({"userData":)" + data + "}");
    ReadAs<std::vector<ActivityData>>(data);
    ReadAs<UserData>(data);
    ReadAs<HttpRespondSignInfo>(data);
    ReadAs<HttpRespondGiftData>(data);
    ReadAs<std::vector<RobotWeeklyItem>>(data);
    ReadAs<std::int64_t>(data);
    ReadAs<int>(data);
    ReadAs<std::string>(data);
}

} // namespace

void Reply(std::string_view input) {
    const std::string body(input);
    ReadData(body);
    std::optional<HttpRespondBase> envelope;
    try {
        envelope = FromJsonText<std::optional<HttpRespondBase>>(body);
    } catch (const JsonError&) {
        return;
    }
    if (envelope)
        ReadData(envelope->data);
}

} // namespace vexa::fuzz
