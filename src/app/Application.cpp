#include "app/Application.h"

#include "app/DamagedInstallation.h"
#include "app/EmbeddedBackend.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Device.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Label.h"

#include <random>
#include <string>
#include <vector>

namespace vexa {

namespace {

constexpr const char* kStartScene = "Scene/Main";
/// An asset of each bundle without which nothing can be played: the start scene, the tables, the screens (whose
/// bundle depends on the art) and the settings of the stand-in services. The levels and the effects are not among
/// them: a level that cannot be loaded says so, and a missing effect only does not show.
const std::vector<std::string> kNeededToPlay = {"Scene/Main.prefab", "TableConfige/Table_Confige.asset",
                                                "UI/UIPrefab/UIMainPanel.prefab", "Services/SDKSettings.asset"};
constexpr const char* kStoreFile = "/prefs.db";

void SetUpClockAndRandom(const std::optional<LaunchOptions::Simulation>& simulation) {
    Clock& clock = Engine::Service<Clock>();
    if (simulation)
        clock.SetUtcMillis(simulation->utcMillis.value_or(Clock::kDefaultUtcMillis));
    else
        clock.UseSystemTime();
    Random::Seed(simulation ? simulation->seed : std::random_device()());
}

HanStyle HanStyleOf(LanType language) {
    switch (language) {
    case LanType::Japanese:
        return HanStyle::Japanese;
    case LanType::Korean:
        return HanStyle::Korean;
    case LanType::Chinese_Traditional:
        return HanStyle::TraditionalChinese;
    default:
        return HanStyle::SimplifiedChinese;
    }
}

void MakeLabelsFollowTheLanguage() {
    Engine::Service<Translator>().translate = GlobalData::LanguageFormat;
    Fonts::Get().SetHanStyleSource([] { return HanStyleOf(GlobalData::CurrentLan()); });
}

/// The house ads' tips are about the brick game, but for the fifth, on signing in, and the seventh, on the merge mode:
/// a player in the merge mode gets only those two.
void MatchAdTipsToTheMode() {
    constexpr int kSignInTip = 5;
    constexpr int kMergeTip = 7;
    Engine::Service<AdTips>().suits = [](int tip) {
        return GlobalData::GameMode() != GameMode::Combine || tip == kSignInTip || tip == kMergeTip;
    };
}

/// The address that was asked for, else that of the embedded backend, which this starts.
std::string BackendAddress(std::string url) {
    if (url.empty())
        return Engine::Service<EmbeddedBackend>().Server().Url();
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("the backend's address must start with http:// or https://");
    return url.substr(0, url.find_last_not_of('/') + 1);
}

} // namespace

Application::Application(LaunchOptions options) : mOptions(std::move(options)), mDataFolder(mOptions.dataFolder) {
    SetUpClockAndRandom(mOptions.simulation);
    Device::Current().dataFolder = mDataFolder.Path();
    Prefs::Open(mDataFolder.Path() + kStoreFile);
    MakeLabelsFollowTheLanguage();
    MatchAdTipsToTheMode();
    GameConfig::UseBackend(BackendAddress(mOptions.backendUrl));
}

// Files that are lost or damaged do not stop the game here: without what it needs to be played the window tells the
// player so, and any other bundle's assets are missing, each logged when it is asked for.
void Application::Start() {
    if (const std::string problem = AssetLibrary::Get().VerifyHolders(kNeededToPlay); !problem.empty()) {
        Log::Error("{}, and the game cannot be played without it", problem);
        DamagedInstallation::Show();
        return;
    }
    const auto scene = AssetLibrary::Get().Load<Template>(kStartScene);
    if (!scene) {
        Log::Error("the start scene is missing or damaged");
        DamagedInstallation::Show();
        return;
    }
    scene->Instantiate();
}

} // namespace vexa
