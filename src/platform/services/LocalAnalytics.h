#pragma once

#include "platform/services/AnalyticsServices.h"
#include "platform/services/LineFile.h"

// The analytics stand-ins. They share one file in the data folder, and nothing leaves the machine.

namespace vexa {

/// "analytics.jsonl": one line for each event or change to the player's properties.
class AnalyticsLog {
public:
    AnalyticsLog();

    void Write(const char* source, const std::string& name, const Properties& properties);
    void Flush() { mFile.Flush(); }

private:
    LineFile mFile;
};

class LocalAnalytics final : public AnalyticsService {
public:
    void Start(const std::string& projectId) override;
    void Identify(const std::string& deviceId) override { Track("identify", {{"device", deviceId}}); }
    void Login(const std::string& accountId) override { Track("login", {{"account", accountId}}); }
    void Track(const std::string& event, const Properties& properties) override;
    void UserSet(const Properties& properties) override { Track("user_set", properties); }
    void UserSetOnce(const Properties& properties) override;
    void UserAdd(const Properties& properties) override { Track("user_add", properties); }
    void Flush() override;

private:
    bool mStarted = false;
};

class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string&, const std::string&) override { mStarted = true; }
    void SendEvent(const std::string& name, const Properties& values) override;

private:
    bool mStarted = false;
};

/// Has no screens, so it never covers the game.
class LocalSocial final : public SocialService, public Trackable {
public:
    void Init(Action onFinished, Delegate<void(bool)> onVisibility) override;
    bool IsInitialized() const override { return mInitialized; }
    /// Not recorded: it comes before consent.
    void ActivateApp() override {}
    void SetAutoEvents(bool enabled) override;

private:
    bool mInitialized = false;
};

class LocalAppAnalytics final : public AppAnalyticsService {
public:
    void CheckDependencies(Delegate<void(Dependencies)> answer) override;
    void SetCollectionEnabled(bool enabled) override;
};

} // namespace vexa
