/*
 * Serves ads built from the game's own templates, and tells their listeners through the scheduler
 * how loads, openings, rewards and closes went. The ad objects reach the LocalAds service through
 * Network(); it holds the scripted outcomes, the card on screen and the tip counter that cards and
 * banners share. A full-screen ad has to be loaded before Show, which opens an AdCard, spends the
 * load and hooks the ad to the card's onReward and onClosed. The card runs its own countdown, and
 * whatever ends it goes through Close.
 */
#include "platform/services/LocalAds.h"

#include <algorithm>

#include "platform/assets/AssetLibrary.h"
#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/render/Atlases.h"
#include "platform/services/ServiceDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/ProgressBar.h"

namespace vexa {
namespace {

constexpr int kTipCount = 8;
constexpr const char* kCardTemplate = "Services/AdCard";
constexpr const char* kBannerTemplate = "Services/AdBanner";
constexpr const char* kNativeArt = "Services/AdArt/";
constexpr const char* kNativeInfo = "Services/NativeAdInfo";

// Null when the template does not load or the scene has no UIRoot; the ads then show nothing.
SceneObject* Instantiate(const char* path) {
    const auto layout = AssetLibrary::Get().Load<Template>(path);
    SceneObject* root = Scene::Find("UIRoot");
    return layout && root ? &layout->Instantiate(root) : nullptr;
}

std::string Translate(const std::string& key) {
    return Engine::Service<Translator>().translate(key);
}

LocalAds& Network() {
    return Engine::Service<LocalAds>();
}

/// The first tip that suits the player, trying them in turn from `first` on, upward or downward; `first` when none
/// does. Tips are numbered from 1.
int SuitingTip(int first, int step) {
    const auto& suits = Engine::Service<AdTips>().suits;
    // The second modulo keeps the index within 0 to 7 when stepping downward: from tip 2, the
    // third try gives (1 - 2) % 8 = -1, then -1 + 8 = 7, which is tip 8.
    for (int tried = 0; tried < kTipCount; ++tried)
        if (const int tip = ((first - 1 + tried * step) % kTipCount + kTipCount) % kTipCount + 1; suits(tip))
            return tip;
    return first;
}

std::string TipKey(int tip) {
    return fmt::format("UI_Ad_Tip{}", tip);
}

/// What every kind of house ad shares: loading, and telling its listener in a later frame.
template <class Base>
class HouseAd : public Base {
public:
    explicit HouseAd(const std::string& unit) : Base(unit) {}

    // Showing a full-screen ad clears mLoaded, so mShown keeps the name available to the callbacks
    // that follow.
    std::string AdapterClassName() const override { return mLoaded || mShown ? LocalAds::kAdapterClassName : ""; }
    bool IsLoaded() const override { return mLoaded; }

protected:
    std::shared_ptr<Base> Self() { return std::static_pointer_cast<Base>(this->shared_from_this()); }

    /// Answers the load in a later frame, with the ad or with why there is none.
    template <class Loaded, class Failed>
    void StartLoad(const char* kind, const AdRequest& request, Loaded loaded, Failed failed) {
        Network().Trace("load", kind, this->Unit(), &request);
        // Settled now, not when the answer goes out: a Script call in between changes only the
        // loads after this one.
        const std::optional<AdFailure> failure = Network().LoadFailure(kind);
        Network().Later([self = Self(), failure, loaded, failed] {
            auto* ad = static_cast<HouseAd*>(self.get());
            // Set before the callback, so that a listener can call Show from within onLoaded.
            ad->mLoaded = !failure;
            if (failure)
                failed(self, *failure);
            else
                loaded(self);
        });
    }

    // Full-screen ads spend this when their card opens; a banner keeps it until Destroy. A failed
    // reload clears it.
    bool mLoaded = false;
    bool mShown = false;
};

class HouseBanner final : public HouseAd<BannerAd> {
public:
    HouseBanner(const std::string& unit, AdPosition position) : HouseAd(unit), mPosition(position) {}
    // The view lives in the scene, not in this object, so it would stay on screen if it were not
    // taken down here.
    ~HouseBanner() override { Destroy(); }

    void Load(const AdRequest& request) override {
        StartLoad(
            "banner", request,
            [](const Sender& ad) {
                auto* banner = static_cast<HouseBanner*>(ad.get());
                banner->Appear();
                ad->onLoaded(ad);
            },
            [](const Sender& ad, const AdFailure& failure) { ad->onFailedToLoad(ad, failure); });
    }
    void Show() override {
        if (mView)
            mView->SetActive(true);
    }
    void Hide() override {
        if (mView)
            mView->SetActive(false);
    }
    void Destroy() override {
        if (mView)
            mView->Destroy();
        mView = nullptr;
        mLoaded = false;
    }

private:
    /// A loaded banner shows itself.
    void Appear() {
        // Only a banner without a view opens one, so a reload keeps the same view and the same
        // tip.
        if (!mView)
            mView = Network().OpenBanner(mPosition);
        mShown = true;
        Network().Trace("shown", "banner", Unit(), nullptr);
    }

    AdPosition mPosition;
    Ref<SceneObject> mView;
};

/// Shows a house card and passes on what the player does with it.
template <class Base>
class HouseFullScreen : public HouseAd<Base> {
public:
    explicit HouseFullScreen(const std::string& unit) : HouseAd<Base>(unit) {}

protected:
    /// Opens the card, or answers none.
    AdCard* Open(bool rewarded, const char* kind) {
        // One card at a time: while another ad's card is up, this shows nothing and the load stays
        // good for a later Show.
        if (!this->mLoaded || Network().ShownCard())
            return nullptr;
        AdCard* card = Network().OpenCard(rewarded);
        if (!card)
            return nullptr;
        this->mLoaded = false;
        this->mShown = true;
        Network().Trace("shown", kind, this->Unit(), nullptr);
        return card;
    }
};

class HouseInterstitial final : public HouseFullScreen<InterstitialAd> {
public:
    explicit HouseInterstitial(const std::string& unit) : HouseFullScreen(unit) {}

    void Load(const AdRequest& request) override {
        StartLoad(
            "interstitial", request, [](const Sender& ad) { ad->onLoaded(ad); },
            [](const Sender& ad, const AdFailure& failure) { ad->onFailedToLoad(ad, failure); });
    }
    void Show() override {
        AdCard* card = Open(false, "interstitial");
        if (!card)
            return;
        const Sender self = Self();
        Network().Later([self] { self->onOpening(self); });
        // Setting this after the card is open is early enough even for a scripted answer, because
        // OpenCard carries that out through Later.
        card->onClosed = [self] {
            Network().Trace("closed", "interstitial", self->Unit(), nullptr);
            // A scripted answer closes the card in the frame that tells onOpening, perhaps ahead
            // of it. This further Later moves onClosed to a frame after both.
            Network().Later([self] { self->onClosed(self); });
        };
    }
    void Destroy() override { mLoaded = false; }
};

class HouseRewarded final : public HouseFullScreen<RewardedAd> {
public:
    explicit HouseRewarded(const std::string& unit) : HouseFullScreen(unit) {}

    void Load(const AdRequest& request) override {
        StartLoad(
            "rewarded", request, [](const Sender& ad) { ad->onLoaded(ad); },
            [](const Sender& ad, const AdFailure& failure) { ad->onFailedToLoad(ad, failure); });
    }
    void Show() override {
        const Sender self = Self();
        // An ad that is not loaded stays silent even here. A loaded one spends its load, so it
        // must load again before the next Show.
        if (mLoaded && Network().Scripted() == LocalAds::Fill::NoShow) {
            mLoaded = false;
            return Network().Later([self] { self->onFailedToShow(self, {0, "The ad could not be shown."}); });
        }
        AdCard* card = Open(true, "rewarded");
        if (!card)
            return;
        Network().Later([self] { self->onOpening(self); });
        // Unless the script holds the reward back, it is told before the close.
        const auto reward = [self] {
            Network().Trace("rewarded", "rewarded", self->Unit(), nullptr);
            Network().Later([self] { self->onEarnedReward(self, {"coins", 1}); });
        };
        // Shared by the two card callbacks: onReward fills it with the delay of a late reward, and
        // onClosed reads it. It stays empty when nothing was earned, so an early close grants
        // nothing.
        const auto held = std::make_shared<std::optional<double>>();
        card->onReward = [reward, held] {
            // The delay is read at the moment of earning. With none the reward is told now; with
            // 2.0 it waits until two seconds after onClosed.
            if (!(*held = Network().LateReward()))
                reward();
        };
        card->onClosed = [self, reward, held] {
            Network().Trace("closed", "rewarded", self->Unit(), nullptr);
            Network().Later([self, reward, held] {
                // Finish earns and closes in one go. The reward takes one Later and the close
                // takes two, so the listener hears of the reward a frame earlier.
                Network().Later([self, reward, held] {
                    self->onClosed(self);
                    if (*held)
                        Network().After(**held, reward);
                });
            });
        };
    }
};

class HouseRewardBasedVideo final : public RewardBasedVideoAd,
                                    public std::enable_shared_from_this<HouseRewardBasedVideo> {
public:
    bool IsLoaded() const override { return mLoaded; }
    std::string AdapterClassName() const override { return mLoaded || mShown ? LocalAds::kAdapterClassName : ""; }
    void Load(const AdRequest& request, const std::string& unit) override {
        Network().Trace("load", "rewarded", unit, &request);
        // Asks as "rewarded", so that the failures set by ScriptVideo hold for this ad too.
        const std::optional<AdFailure> failure = Network().LoadFailure("rewarded");
        Network().Later([self = shared_from_this(), failure] {
            self->mLoaded = !failure;
            if (failure)
                self->onFailedToLoad(self, *failure);
            else
                self->onLoaded(self);
        });
    }
    void Show() override {
        AdCard* card = mLoaded && !Network().ShownCard() ? Network().OpenCard(true) : nullptr;
        if (!card)
            return;
        mLoaded = false;
        mShown = true;
        const Sender self = shared_from_this();
        Network().Later([self] {
            self->onOpening(self);
            self->onStarted(self);
        });
        // Calls the listener directly, unlike the one in HouseRewarded, so onReward has to wrap it
        // in Later; on the late path After puts it off already.
        const auto reward = [self] { self->onRewarded(self, {"coins", 1}); };
        const auto held = std::make_shared<std::optional<double>>();
        card->onReward = [reward, held] {
            if (!(*held = Network().LateReward()))
                Network().Later(reward);
        };
        card->onClosed = [self, reward, held] {
            Network().Later([self, reward, held] {
                Network().Later([self, reward, held] {
                    self->onClosed(self);
                    if (*held)
                        Network().After(**held, reward);
                });
            });
        };
    }

private:
    bool mLoaded = false;
    bool mShown = false;
};

// The variant picks both picture and tip: 0 is wide and tries tips from 8 downward, 1 is tall and
// starts at 7, and 8 starts at tip 8 again.
class HouseNativeAd final : public NativeAd {
public:
    /// Like a network's, its pictures are on their way by the time it is loaded: they start decoding now, rather than
    /// in the first picture of the screen that shows it.
    HouseNativeAd(int variant, std::shared_ptr<NativeAdLoader> loader) : mVariant(variant), mLoader(std::move(loader)) {
        for (const std::string& path : {Icon(), AdChoicesLogo().texture, Images().front().texture})
            mArt.push_back(Atlases::Get().LoadTexture(path));
    }

    std::string Icon() const override { return std::string(kNativeArt) + "Icon"; }
    Image AdChoicesLogo() const override { return {std::string(kNativeArt) + "Mark", 64, 64}; }
    std::vector<Image> Images() const override {
        // Alternately a wide and a tall picture, as networks send both.
        return {mVariant % 2 == 0 ? Image{std::string(kNativeArt) + "Wide", 1200, 628}
                                  : Image{std::string(kNativeArt) + "Tall", 600, 800}};
    }
    std::string Headline() const override { return Translate("UI_Ad_NativeHeadline"); }
    /// The tips in the other order from the cards', so that a banner and a native ad seldom say the same.
    std::string Body() const override { return Translate(TipKey(SuitingTip(kTipCount - mVariant % kTipCount, -1))); }
    std::string CallToAction() const override { return Translate("UI_Ad_NativeAction"); }
    void RegisterView(Part part, SceneObject& view) override {
        Trace::Report("ad", "native.view", Json::Object{{"part", int(part)}, {"object", view.Name()}});
        // As a network's, the call to action counts a click; as this ad has no page to open, it and the ad-choices
        // mark say where the card comes from.
        if (part != Part::CallToAction && part != Part::AdChoices)
            return;
        // The handler captures the loader and the part but not the ad, so clicks are still told
        // after the ad object is gone.
        PointerListener::Of(view).Clicked.Add({&Network(), [loader = mLoader, part] {
                                                   if (part == Part::CallToAction && loader) {
                                                       Network().Trace("clicked", "native", loader->Unit(), nullptr);
                                                       Network().Later([loader] { loader->onClicked(loader); });
                                                   }
                                                   ServiceDialog::Show(kNativeInfo, {&Network(), [](bool) {}});
                                               }});
    }

private:
    int mVariant;
    /// Which tells the ad's clicks; it loads no more once it has loaded this ad.
    std::shared_ptr<NativeAdLoader> mLoader;
    // Keeps the textures referenced as long as the ad lives; nothing reads them from here.
    std::vector<std::shared_ptr<Texture>> mArt;
};

class HouseNativeLoader final : public HouseAd<NativeAdLoader> {
public:
    explicit HouseNativeLoader(const std::string& unit) : HouseAd(unit) {}

    void Load(const AdRequest& request) override {
        StartLoad(
            "native", request,
            [](const Sender& loader) {
                loader->onLoaded(loader, std::make_shared<HouseNativeAd>(Network().NextVariant(), loader));
            },
            [](const Sender& loader, const AdFailure& failure) { loader->onFailedToLoad(loader, failure); });
    }
};

} // namespace

// The first match counts when a key occurs twice. An unknown key gives the same empty text as an
// extra without a value.
std::string AdRequest::Extra(const std::string& key) const {
    const auto found = std::ranges::find(extras, key, &std::pair<std::string, std::string>::first);
    return found == extras.end() ? "" : found->second;
}

void AdCard::Describe(Fields& fields) {
    fields.Part("tip", mTip)
        .Part("countdown", mCountdown)
        .OptionalPart("progress", mProgress)
        .Part("close", mClose)
        .Part("Shade", mBackdrop);
}

// OpenCard calls this before the ad has set onReward and onClosed, so nothing in here may earn or
// close.
void AdCard::Begin(bool rewarded, const std::string& tipKey) {
    mRewarded = rewarded;
    mStartTime = Time::Real();
    mTip->SetLanguageText(tipKey);
    PointerListener::Of(*mClose).Clicked.Add({this, [this] { Close(); }});
    // An interstitial goes at the first tap anywhere; a rewarded card only by its button.
    PointerListener::Of(*mBackdrop).Clicked.Add({this, [this] {
                                                     if (!mRewarded)
                                                         Close();
                                                 }});
    if (!rewarded)
        return mCountdown->SetLanguageText("UI_Ad_TapToClose");
    ShowCountdown(int(kRewardedSeconds));
    if (mProgress) {
        mProgress->SetActive(true);
        mProgress->SetValue(0);
    }
}

void AdCard::OnUpdate() {
    if (!mRewarded || mEarned || mClosed)
        return;
    const double left = kRewardedSeconds - (Time::Real() - mStartTime);
    // With 1.5 of the 3 seconds left this gives 1 - 1.5 / 3 = 0.5. The clamp is for the last
    // update, where the time left can fall below zero.
    if (mProgress)
        mProgress->SetValue(static_cast<float>(std::clamp(1 - left / kRewardedSeconds, 0.0, 1.0)));
    if (left <= 0)
        return Earn();
    // Counts a started second as a whole one: 2.4 seconds left read 3, and 0.5 read 1.
    ShowCountdown(int(left) + 1);
}

void AdCard::ShowCountdown(int seconds) {
    // Stores the new number and compares the old one in one step, so the text is rebuilt only when
    // the number changes. The initial -1 equals no countdown value, so the first call sets the
    // text.
    if (std::exchange(mShownSeconds, seconds) == seconds)
        return;
    std::string text = Translate("UI_Ad_RewardIn");
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(seconds));
    mCountdown->SetText(std::move(text));
}

// Has no guard of its own: OnUpdate and Finish check mEarned and mClosed first, so that the reward
// is told once.
void AdCard::Earn() {
    mEarned = true;
    mCountdown->SetLanguageText("UI_Ad_RewardEarned");
    onReward();
}

void AdCard::Finish() {
    if (mRewarded && !mEarned && !mClosed)
        Earn();
    Close();
}

void AdCard::Close() {
    // A tap and a scripted answer can both lead here; only the first goes on, so onClosed is told
    // once.
    if (std::exchange(mClosed, true))
        return;
    Object().Destroy();
    onClosed();
}

VEXA_COMPONENT(AdCard);

// With an empty id the network counts as not initialised, and loads fail with code 0.
void LocalAds::Initialize(const std::string& appId) {
    mInitialized = !appId.empty();
    Trace::Report("ad", "initialize", Json::Object{{"app", appId}});
}

std::shared_ptr<BannerAd> LocalAds::CreateBanner(const std::string& unit, AdBannerSize, AdPosition position) {
    return std::make_shared<HouseBanner>(unit, position);
}

std::shared_ptr<InterstitialAd> LocalAds::CreateInterstitial(const std::string& unit) {
    return std::make_shared<HouseInterstitial>(unit);
}

std::shared_ptr<RewardedAd> LocalAds::CreateRewarded(const std::string& unit) {
    return std::make_shared<HouseRewarded>(unit);
}

std::shared_ptr<NativeAdLoader> LocalAds::CreateNativeLoader(const std::string& unit) {
    return std::make_shared<HouseNativeLoader>(unit);
}

std::shared_ptr<RewardBasedVideoAd> LocalAds::RewardBasedVideo() {
    if (!mRewardBasedVideo)
        mRewardBasedVideo = std::make_shared<HouseRewardBasedVideo>();
    return mRewardBasedVideo;
}

std::vector<AdAdapter> LocalAds::Adapters() const {
    return {};
}

void LocalAds::SetAdapterConsent(AdAdapter adapter, const std::string& key, const std::string& value) {
    Trace::Report("ad", "adapter.consent", Json::Object{{"adapter", int(adapter)}, {"key", key}, {"value", value}});
}

// Only a change from Offline to another state tells the watcher; Never to Always, or Offline
// twice, is silent. The delegate is copied, so the watcher of this moment is the one told.
void LocalAds::Script(Fill fill) {
    if (std::exchange(mFill, fill) == Fill::Offline && fill != Fill::Offline)
        Later([back = mNetworkBack] { back("wifi"); });
}

// The first test passes over banners that have been destroyed, the second those that are hidden.
bool LocalAds::IsBannerShown() const {
    return std::ranges::any_of(mBanners,
                               [](const Ref<SceneObject>& banner) { return banner && banner->IsActiveInTree(); });
}

// Even a delay of zero goes through the scheduler, which keeps listeners from being called inside
// Load or Show.
void LocalAds::Later(std::function<void()> action) {
    Scheduler::After(0, {this, std::move(action)});
}

void LocalAds::After(double seconds, std::function<void()> action) {
    Scheduler::After(seconds, {this, std::move(action)});
}

// The order decides which failure is told: a rewarded load with mVideoFails set gives code 3 even
// while Offline, where a banner gives 2.
std::optional<AdFailure> LocalAds::LoadFailure(const std::string& kind) const {
    if (!mInitialized)
        return AdFailure{0, "The network has not been initialised."};
    if ((kind == "rewarded" && mVideoFails) || (kind == "interstitial" && mInterstitialFails))
        return AdFailure{3, "No fill."};
    switch (mFill) {
    case Fill::Never:
        return AdFailure{3, "No fill."};
    case Fill::Offline:
        return AdFailure{2, "Network error."};
    // Always and NoShow both load well; NoShow takes effect only in HouseRewarded::Show.
    default:
        return std::nullopt;
    }
}

std::string LocalAds::NextTip() {
    // The last tip given is the starting point: 0 at first leads to tip 1, and 8 leads to 8 % 8 +
    // 1 = 1 again. If 3 does not suit after 2, then 4 is given and stored, and 5 is next.
    const int tip = SuitingTip(mTip % kTipCount + 1, 1);
    mTip = tip;
    return TipKey(tip);
}

AdCard* LocalAds::OpenCard(bool rewarded) {
    SceneObject* object = Instantiate(kCardTemplate);
    AdCard* card = object ? object->Get<AdCard>() : nullptr;
    if (!card)
        return nullptr;
    card->Begin(rewarded, NextTip());
    mCard = card;
    const Answer answer = rewarded ? mVideoAnswer : mInterstitialAnswer;
    if (answer != Answer::Ask)
        Later([card = Ref<AdCard>(card), answer] {
            // The player may have closed the card in the meantime, which leaves the Ref empty.
            if (card)
                answer == Answer::Finish ? card->Finish() : card->Close();
        });
    return card;
}

SceneObject* LocalAds::OpenBanner(AdPosition position) {
    SceneObject* banner = Instantiate(kBannerTemplate);
    if (!banner)
        return nullptr;
    // Other positions keep the place the template gives. For the top ones the sign of y is turned,
    // so -300 becomes 300, and x becomes 0.
    if (position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight)
        banner->SetLocalPosition({0, -banner->LocalPosition().y});
    if (auto* tip = banner->FindDescendant("tip"); tip && tip->Get<Label>())
        tip->Get<Label>()->SetLanguageText(NextTip());
    // Drops banners destroyed since the last call, so the list does not grow with every reload.
    std::erase_if(mBanners, [](const Ref<SceneObject>& old) { return !old; });
    mBanners.emplace_back(banner);
    return banner;
}

void LocalAds::Trace(const std::string& name, const std::string& kind, const std::string& unit,
                     const AdRequest* request) const {
    Json::Object body{{"kind", kind}, {"unit", unit}};
    // A load reports its extras even when there are none; the other events pass null and leave the
    // entry out.
    if (request) {
        Json::Object extras;
        for (const auto& [key, value] : request->extras)
            extras.emplace_back(key, value);
        body.emplace_back("extras", std::move(extras));
    }
    Trace::Report("ad", name, std::move(body));
}

} // namespace vexa
