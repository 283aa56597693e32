#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Delegate.h"

namespace vexa {

/// What goes with every load: extras such as {"npa", "1"} for ads that use nothing personal, and the device that
/// should get test ads.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    std::string testDevice;

    /// Empty when the request does not carry it.
    std::string Extra(const std::string& key) const;
};

struct AdFailure {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdBannerSize { Standard, MediumRectangle, IABBanner, Leaderboard, Smart };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// An ad of any kind. Its callbacks name it, so that a listener can tell a stale ad from the current one. A network
/// may call them from any thread, in a later frame than the call that caused them.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    virtual ~AdObject() = default;

    const std::string& Unit() const { return mUnit; }
    /// The plug-in of the network that served it; empty until it has loaded.
    virtual std::string AdapterClassName() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Load(const AdRequest& request) = 0;

    explicit AdObject(std::string unit) : mUnit(std::move(unit)) {}

private:
    std::string mUnit;
};

template <class Ad>
struct AdNotices {
    using Sender = std::shared_ptr<Ad>;
    Delegate<void(const Sender&)> onLoaded;
    Delegate<void(const Sender&, const AdFailure&)> onFailedToLoad;
    Delegate<void(const Sender&)> onOpening;
    Delegate<void(const Sender&)> onClosed;
    Delegate<void(const Sender&)> onLeftApplication;
};

/// A loaded banner appears by itself. Hiding it keeps it loaded.
class BannerAd : public AdObject, public AdNotices<BannerAd> {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    using AdObject::AdObject;
};

/// Shown once: after it has been shown it is no longer loaded.
class InterstitialAd : public AdObject, public AdNotices<InterstitialAd> {
public:
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    using AdObject::AdObject;
};

/// Shown once. Its notices come in the order opening, reward (when earned), closed; every opening gets a close.
class RewardedAd : public AdObject {
public:
    using Sender = std::shared_ptr<RewardedAd>;
    Delegate<void(const Sender&)> onLoaded;
    Delegate<void(const Sender&, const AdFailure&)> onFailedToLoad;
    Delegate<void(const Sender&)> onOpening;
    Delegate<void(const Sender&, const AdFailure&)> onFailedToShow;
    Delegate<void(const Sender&, const AdReward&)> onEarnedReward;
    Delegate<void(const Sender&)> onClosed;

    virtual void Show() = 0;

    using AdObject::AdObject;
};

/// The older kind of rewarded ad: one object for the whole application, loaded with a unit each time.
class RewardBasedVideoAd {
public:
    using Sender = std::shared_ptr<RewardBasedVideoAd>;
    Delegate<void(const Sender&)> onLoaded;
    Delegate<void(const Sender&, const AdFailure&)> onFailedToLoad;
    Delegate<void(const Sender&)> onOpening;
    Delegate<void(const Sender&)> onStarted;
    Delegate<void(const Sender&, const AdReward&)> onRewarded;
    Delegate<void(const Sender&)> onClosed;
    Delegate<void(const Sender&)> onLeftApplication;

    virtual ~RewardBasedVideoAd() = default;
    virtual std::string AdapterClassName() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Load(const AdRequest& request, const std::string& unit) = 0;
    virtual void Show() = 0;
};

/// A native ad: its parts, drawn by the game, and the views that show them, which the network watches for taps and
/// impressions.
class NativeAd {
public:
    struct Image {
        std::string texture;
        int width = 0;
        int height = 0;
    };

    virtual ~NativeAd() = default;

    virtual std::string Icon() const = 0;
    virtual Image AdChoicesLogo() const = 0;
    virtual std::vector<Image> Images() const = 0;
    virtual std::string Headline() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string CallToAction() const = 0;

    enum class Part { AdChoices, Body, CallToAction, Headline, Icon, Image };
    /// The object stays the game's; the network drops it when it is destroyed. It may listen to taps on it, as it
    /// does on the call to action and the ad-choices mark.
    virtual void RegisterView(Part part, class SceneObject& view) = 0;
};

class NativeAdLoader : public AdObject {
public:
    using Sender = std::shared_ptr<NativeAdLoader>;
    Delegate<void(const Sender&, const std::shared_ptr<NativeAd>&)> onLoaded;
    Delegate<void(const Sender&, const AdFailure&)> onFailedToLoad;
    Delegate<void(const Sender&)> onImpression;
    Delegate<void(const Sender&)> onClicked;
    Delegate<void(const Sender&)> onClosed;

    using AdObject::AdObject;
};

/// The networks whose plug-ins take the player's consent directly.
enum class AdAdapter { EngineNetwork, Vungle, IronSource, AppLovin, Chartboost, Tapjoy };

/// The ads mediation network.
class AdNetworkService {
public:
    static AdNetworkService& Get();
    virtual ~AdNetworkService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unit, AdBannerSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unit) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unit) = 0;
    /// The one object of the older rewarded kind.
    virtual std::shared_ptr<RewardBasedVideoAd> RewardBasedVideo() = 0;
    /// The plug-ins that are installed, once each.
    virtual std::vector<AdAdapter> Adapters() const = 0;
    /// Consent as that plug-in takes it: a flag, a status with a version, or a text.
    virtual void SetAdapterConsent(AdAdapter adapter, const std::string& key, const std::string& value) = 0;
    /// Whether the device can reach the network just now.
    virtual bool IsReachable() const = 0;
    /// Hears the kind of network each time the device is back online.
    virtual void WatchNetwork(Delegate<void(const std::string& networkType)> back) = 0;
};

} // namespace vexa
