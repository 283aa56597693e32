/*
 * Packs a small set of files into bundles in a temporary workshop and loads them through the
 * resource manager, directly and in the background. Request starts a background load and notes its
 * result, and Pump runs the updates in which such loads advance and call back. The tests follow
 * who keeps an asset alive, a single handle or a holder, and count the live assets after each
 * release. Others damage or replace the bundle files and check which loads fail and what is
 * logged.
 */
#include "framework/resource/AssetUtility.h"
#include "framework/resource/BundleMngr.h"
#include "framework/resource/EditorBackEnds.h"
#include "pack/Bundles.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Template.h"
#include "support/AssetWorkshop.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class ResMngrTest : public testing::Test {
protected:
    ResMngrTest() {
        AssetWorkshop::Files files{{"UI/Screen.xml", "<object/>"}, {"Levels/v1.5.txt", "dotted"}};
        // Twelve levels are more than the ten loads that may run at a time.
        for (int i = 0; i < 12; ++i)
            files[Level(i) + ".txt"] = std::to_string(i);
        EXPECT_EQ(workshop.Pack(files), "");
        AssetLibrary::Get().SetDataFolder(workshop.Output());
    }

    static std::string Level(int number) { return "Levels/" + std::to_string(number); }
    // The cast to a reference throws if another back end is installed, so this is for tests that
    // keep the bundles.
    static BundleMngr& Bundles() { return dynamic_cast<BundleMngr&>(ResMngr::Instance()); }
    static void Pump(int times = 10) {
        for (int i = 0; i < times; ++i)
            ResMngr::Instance().Update();
    }

    /// Notes the text that arrives, or "none".
    void Request(const std::string& path, ResHolder& holder = ResMngr::GlobalHolder()) {
        holder.LoadAssetAsync<TextAsset>(path, [this](const std::shared_ptr<TextAsset>& asset) {
            arrived.push_back(asset ? asset->Text() : "none");
        });
    }

    AssetWorkshop workshop;
    LogCapture log;
    Engine engine;
    std::vector<std::string> arrived;
};

TEST_F(ResMngrTest, AnEntryIsSharedUntilItsLastHandleGoes) {
    ASSERT_TRUE(Bundles().Init());
    const auto first = ResMngr::LoadAssetRes<Template>("UI/Screen");
    // Live entries are shared by path, whatever type is asked for. The second handle therefore
    // points to the same template, and reading it as text gives nothing.
    const auto second = ResMngr::LoadAssetRes<TextAsset>("UI/Screen");
    EXPECT_TRUE(first->As<Template>());
    EXPECT_EQ(second->GetAsset(), first->GetAsset());
    EXPECT_FALSE(second->As<TextAsset>());
    EXPECT_EQ(Bundles().BundleOf("Art/Sprites.asset")->nRef, 1) << "loaded as a dependency";

    first->Dispose();
    // Disposing a handle twice gives back one reference; otherwise the entry would already be gone
    // while second still uses it.
    first->Dispose();
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 1);
    second->Dispose();
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0);
    EXPECT_EQ(Bundles().BundleOf("Art/Sprites.asset")->nRef, 0);
    EXPECT_TRUE(Bundles().IsValid(*Bundles().BundleOf("UI/Screen.prefab"))) << "bundles stay loaded";
}

TEST_F(ResMngrTest, AHolderAskedForAPathAgainAndAgainHoldsItOnce) {
    Bundles().Init();
    const auto holder = ResMngr::CreateHolder();
    const auto first = holder->LoadAsset<Template>("UI/Screen");
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(holder->LoadAsset<Template>("UI/Screen"), first);
        EXPECT_FALSE(holder->LoadAsset<TextAsset>("Gone"));
    }
    // One handle for the screen and one for the missing path: failures are remembered too, so
    // asking 1000 times adds nothing.
    EXPECT_EQ(holder->HandleCount(), 2);
    log.errors.clear();

    holder->Dispose();
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0) << "its one handle on each was released";
    // The asset is loaded for the caller all the same, but the holder no longer takes a handle on
    // it.
    holder->LoadAsset<Template>("UI/Screen");
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0) << "a disposed holder keeps nothing";
}

TEST_F(ResMngrTest, AHolderKeepsOneHandleAPathForBackgroundLoadsToo) {
    Bundles().Init();
    const auto holder = ResMngr::CreateHolder();
    for (int i = 0; i < 50; ++i) {
        // Asks twice before the first load is done, and again in later rounds when it is. Each of
        // the 100 requests gets its callback, yet the holder ends with one handle.
        Request(Level(1), *holder);
        Request(Level(1), *holder);
        Pump();
    }
    EXPECT_EQ(arrived.size(), 100);
    EXPECT_EQ(holder->HandleCount(), 1);
    holder->Dispose();
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0);
}

TEST_F(ResMngrTest, APathWithADotGetsNoExtension) {
    Bundles().Init();
    // The .5 counts as an extension, so .txt is not added and the name is not found; with its full
    // name the file loads.
    EXPECT_FALSE(ResMngr::LoadAsset<TextAsset>("Levels/v1.5"));
    EXPECT_THAT(log.errors, ElementsAre("Not find bundle where the asset : Levels/v1.5"));
    EXPECT_TRUE(ResMngr::LoadAsset<TextAsset>("Levels/v1.5.txt"));
}

TEST_F(ResMngrTest, ALentAssetIsReleasedEvenWhenTheCallbackFails) {
    Bundles().Init();
    // The exception passes through to the caller, but the asset lent to the callback is given back
    // first, as the count shows.
    EXPECT_ANY_THROW(ResMngr::GlobalHolder().LoadAsset<TextAsset>(Level(1), [] { throw std::runtime_error("bad"); }));
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 0);
}

TEST_F(ResMngrTest, TenLoadAtATimeAndCallbacksComeOnlyInUpdate) {
    Bundles().Init();
    for (int i = 0; i < 11; ++i)
        Request(Level(i));
    Pump(3);
    // The eleventh request waits until one of the ten slots is free, so it is missing after three
    // updates.
    EXPECT_THAT(arrived, ElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "8", "9"));
    Pump();
    EXPECT_EQ(arrived.back(), "10");

    arrived.clear();
    Request(Level(3));
    // Level 3 is already loaded, but its callback still waits for the next update. Callers can
    // rely on never being called back from within their own request.
    EXPECT_THAT(arrived, ElementsAre());
    Pump(1);
    EXPECT_THAT(arrived, ElementsAre("3"));
}

TEST_F(ResMngrTest, ASynchronousLoadOvertakesABackgroundOne) {
    Bundles().Init();
    Request(Level(1));
    Pump(1);
    // Level 2 lies in the same bundle as level 1, which is still loading in the background. The
    // direct load has to finish that bundle at once, and the request for level 1 must still be
    // answered, once.
    ASSERT_TRUE(Bundles().BundleOf("Levels/2.txt")->IsLoading());
    EXPECT_EQ(ResMngr::LoadAsset<TextAsset>(Level(2))->Text(), "2");
    Pump();
    EXPECT_THAT(arrived, ElementsAre("1"));
}

TEST_F(ResMngrTest, FailedLoadsCallBackWithNoneAndFreeTheirSlots) {
    Bundles().Init();
    pack::ReplaceFile(workshop.BundleFile("ui.bundle"), "damaged");
    // Twelve failures are more than the ten slots. If a failed load kept its slot, level 7 would
    // never arrive.
    for (int i = 0; i < 12; ++i)
        Request("Gone");
    Request("UI/Screen.prefab");
    Request(Level(7));
    Pump();
    // Twelve for the missing path and one for the screen, whose bundle is damaged.
    EXPECT_EQ(std::ranges::count(arrived, "none"), 13);
    EXPECT_THAT(arrived, Contains("7"));
    EXPECT_THAT(log.errors, Contains("Not find bundle where the asset: Gone.txt"));
    EXPECT_THAT(log.errors, Contains(testing::AllOf(StartsWith("LoadBundleAsync: the bundle "),
                                                    testing::EndsWith("ui.bundle is damaged"))));
}

TEST_F(ResMngrTest, ACallbackMayReleaseItselfAndTheNextEntryAndAskForMore) {
    Bundles().Init();
    const auto holder = ResMngr::CreateHolder();
    holder->LoadAssetAsync<TextAsset>(Level(0), [&] {
        // Disposes the holder while one of its callbacks runs. Its request for level 1 is still
        // waiting and is dropped without a callback, so only 2 and 3 arrive; both are held by the
        // global holder.
        holder->Dispose();
        Request(Level(3));
    });
    Request(Level(1), *holder);
    Request(Level(2));
    Pump();
    EXPECT_THAT(arrived, ElementsAre("2", "3"));
    EXPECT_EQ(ResMngr::CheckAliveResCount(), 2);
}

TEST_F(ResMngrTest, StoppingReportsOnlyWhatNoHolderKeeps) {
    Bundles().Init();
    ResMngr::LoadAsset<TextAsset>(Level(0));
    ResMngr::CreateHolder()->LoadAsset<TextAsset>(Level(1));
    // The caller owns this handle itself and has not disposed it, so it is the one reported as a
    // leak. The two loads above went through LoadAsset and are not reported.
    const auto loose = ResMngr::LoadAssetRes<TextAsset>(Level(2));
    log.lines.clear();
    Bundles().Fini();
    EXPECT_THAT(log.lines, ElementsAre("<color=red>Asset 'Levels/2' leak.</color>"));
}

TEST_F(ResMngrTest, WithoutAManifestItNeverBecomesReady) {
    EXPECT_EQ(AssetLibrary::Get().Verify(), "");
    pack::ReplaceFile(workshop.BundleFile(AssetLayout::kManifestBundle), "damaged");
    EXPECT_FALSE(Bundles().Init());
    EXPECT_FALSE(Bundles().IsInited());
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Init bundle manifest.asset failed. ")));
    // Stopping must also work after an Init that failed.
    Bundles().Fini();

    AssetLibrary::Get().SetDataFolder(workshop.Output());
    EXPECT_THAT(AssetLibrary::Get().Verify(), testing::EndsWith("manifest.asset is damaged"));
}

TEST_F(ResMngrTest, AnInconsistentManifestIsLoggedAndLoadsWhatItCan) {
    const pack::BuiltAsset one{"Levels/1.txt"}, orphan{"Orphan.txt"}, loop{"Loop.txt"};
    // Three faults in one manifest: Levels/1.txt is listed twice, a needs a bundle that is not
    // found under that spelling, and b needs itself. The level still loads from the file
    // levels.bundle in spite of the capitals.
    const pack::BuiltAsset manifest = pack::WriteManifest(
        {{"LEVELS.bundle", {&one}}, {"a", {&one, &orphan}, {"LEVELS.bundle"}}, {"b", {&loop}, {"b"}}});
    pack::ReplaceFile(workshop.BundleFile(AssetLayout::kManifestBundle), pack::Bundle{"", {&manifest}}.ToZip());
    ASSERT_TRUE(Bundles().Init());
    EXPECT_TRUE(ResMngr::LoadAsset<TextAsset>(Level(1)));
    EXPECT_FALSE(ResMngr::LoadAsset<TextAsset>("Orphan"));
    // Must end with an error instead of following the dependency round and round.
    EXPECT_FALSE(ResMngr::LoadAsset<TextAsset>("Loop"));
    EXPECT_THAT(log.errors, ElementsAre("dup asset name : Levels/1.txt", "Not find bundle : LEVELS.bundle",
                                        "The bundle b depends on itself"));
}

TEST_F(ResMngrTest, AChangedByteInABundleIsNoticed) {
    const pack::BuiltAsset clip{"Levels/1.mp3", "stored as it is"};
    const std::string zip = pack::Bundle{"", {&clip}}.ToZip();
    // One letter changes and the length stays the same, so the archive can still be opened and
    // only its checksum for the entry disagrees. The text must lie uncompressed in the archive for
    // the replacement to find it.
    pack::ReplaceFile(workshop.BundleFile("levels.bundle"), text::ReplaceAll(zip, "stored", "stared"));
    const pack::BuiltAsset manifest = pack::WriteManifest({{"levels.bundle", {&clip}}});
    pack::ReplaceFile(workshop.BundleFile(AssetLayout::kManifestBundle), pack::Bundle{"", {&manifest}}.ToZip());
    Bundles().Init();
    EXPECT_FALSE(ResMngr::LoadAsset<AudioClip>(Level(1)));
    // The error names the asset as well as the bundle, since the damage is noticed when that entry
    // is read.
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("is damaged at Levels/1.mp3")));
}

TEST_F(ResMngrTest, TheUnpackedBackEndNeedsNoBundles) {
    std::filesystem::remove_all(workshop.BundleFile(""));
    // Replaces the back end behind the same static calls. Request and Pump go through the
    // installed instance, so they work unchanged.
    ResMngr::Install(std::make_unique<ResourceMngr>());
    EXPECT_TRUE(ResMngr::LoadAsset<Template>("UI/Screen"));
    Request(Level(4));
    Request("Gone");
    Pump();
    EXPECT_THAT(arrived, ElementsAre("4", "none"));
}

TEST_F(ResMngrTest, PathsAndDigests) {
    // Spaces around the path, a backslash and a double slash: all are tidied before the part from
    // Resources on is cut out.
    const std::string path = " " + workshop.Output() + "\\Resources//UI/Screen.prefab ";
    EXPECT_EQ(AssetUtility::GetPathBaseResources(path), "UI/Screen.prefab");
    EXPECT_EQ(AssetUtility::GetPathBaseAssetsParentFolder(path), "Assets/Resources/UI");
    EXPECT_EQ(AssetUtility::GetPathBaseAssetsWithOutExtension(path), "Assets/Resources/UI/Screen");
    EXPECT_EQ(AssetUtility::StringFormatToMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(AssetUtility::StringFormatToMD5(""), "");
}

} // namespace
} // namespace vexa
