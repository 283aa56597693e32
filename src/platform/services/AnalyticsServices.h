#pragma once

#include <string>

#include "platform/base/Json.h"
#include "platform/engine/Delegate.h"

namespace vexa {

/// Named numbers, texts and flags, in order.
using Properties = Json::Object;

/// Takes events, and properties that describe the player. It drops whatever comes before it is started.
class AnalyticsService {
public:
    static AnalyticsService& Get();
    virtual ~AnalyticsService() = default;

    virtual void Start(const std::string& projectId) = 0;
    virtual void Identify(const std::string& deviceId) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void Track(const std::string& event, const Properties& properties) = 0;
    virtual void UserSet(const Properties& properties) = 0;
    /// Sets only those that have never been set this way.
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void UserAdd(const Properties& properties) = 0;
    virtual void Flush() = 0;
};

/// Takes the milestones that show how well an install turned out.
class AttributionService {
public:
    static AttributionService& Get();
    virtual ~AttributionService() = default;

    virtual void Start(const std::string& developerKey, const std::string& appId) = 0;
    /// The values are all texts.
    virtual void SendEvent(const std::string& name, const Properties& values) = 0;
};

/// A social network's kit, of which the game uses only the start and one switch.
class SocialService {
public:
    static SocialService& Get();
    virtual ~SocialService() = default;

    /// `onVisibility` hears false while the kit's own screens cover the game.
    virtual void Init(Action onFinished, Delegate<void(bool)> onVisibility) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoEvents(bool enabled) = 0;
};

/// An app platform's automatic statistics.
class AppAnalyticsService {
public:
    enum class Dependencies { Available, Unavailable };

    static AppAnalyticsService& Get();
    virtual ~AppAnalyticsService() = default;

    virtual void CheckDependencies(Delegate<void(Dependencies)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace vexa
