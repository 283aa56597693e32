#pragma once

#include <functional>
#include <map>
#include <string>

namespace vexa {

/// Where the ads layer starts, and its log, which is silent unless the debug switch is on.
class SdkIntegrateManager {
public:
    static constexpr const char* TAG = "sdk_integrate_speeded_up";

    /// Starts the optional tools and then the ads layer, with the player's consent to personalised ads.
    static void Initialize(bool isAgreedGDPRPolicy);

    static void Log(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static void LogError(const std::string& msg);
    /// A line of the ads implementations, after their tag.
    static void LogAdmob(const std::string& msg);

    /// Optional start-ups, found by name as the build happens to contain them; each takes the test switch.
    using OptionalStart = std::function<void(bool open)>;
    static void RegisterOptional(const std::string& name, OptionalStart start);

    static void InitVorkaUtils();
    static void InitAdAutoTestHelper();

private:
    static std::map<std::string, OptionalStart>& Optional();
};

} // namespace vexa
