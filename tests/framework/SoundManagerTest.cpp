/*
 * Plays sounds through the sound manager and checks what the audio layer reports as started. The
 * fixture collects those names in a list; Heard runs ten frames first, so that background loads
 * can finish, and then empties the list. Where a test reads the list directly, the sound has to
 * start within the call itself.
 */
#include "framework/sound/SoundManager.h"
#include "data/GlobalData.h"
#include "framework/resource/ResMngr.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Template.h"
#include "platform/widgets/PointerHandler.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public FrameworkTest {
protected:
    SoundManagerTest() {
        Audio::Get().Played.Add([this](const std::string& name) { played.push_back(name); });
    }

    /// What has started since the last call, once pending clips have arrived.
    std::vector<std::string> Heard() {
        RunFrames(10);
        return std::exchange(played, {});
    }

    SoundManager& sounds = SoundManager::Instance();
    std::vector<std::string> played;
};

TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnKind) {
    GlobalData::SetSoundState(false);
    GlobalData::SetMusicState(true);
    const int loaded = ResMngr::CheckAliveResCount();
    sounds.Play("yxw05");
    // With sound switched off, the request does not even load the clip, so the count of live
    // assets stays the same.
    EXPECT_EQ(ResMngr::CheckAliveResCount(), loaded);
    sounds.Init();
    EXPECT_THAT(Heard(), ElementsAre("yy01"));
    EXPECT_EQ(Audio::Get().Music(), "yy01");

    GlobalData::SetSoundState(true);
    GlobalData::SetMusicState(false);
    sounds.Stop("yy01");
    sounds.Play("yy01");
    // The music request before it stays silent, as music is now off. PlaySync loads within the
    // call, so the name is in the list without a frame being run.
    sounds.PlaySync("yxw05");
    EXPECT_THAT(played, ElementsAre("yxw05"));
    EXPECT_EQ(Audio::Get().Music(), "");
}

TEST_F(SoundManagerTest, RequestsDuringTheLoadJoinItAndAMissingClipMakesNoItem) {
    SetRows<Record_Sound>(R"([{"ID": "hit", "AssetPath": "Sound/BrickHit", "Type": 1},
                              {"ID": "gone", "AssetPath": "Sound/Gone", "Type": 1}])");
    GlobalData::SetSoundState(true);
    // All twenty rounds are asked before any frame runs. The 20 requests for hit share one load
    // and are heard as one sound; gone has a record but no clip, and unknown has no record at all.
    for (int i = 0; i < 20; ++i)
        for (const char* id : {"gone", "hit", "unknown"})
            sounds.Play(id);
    EXPECT_THAT(Heard(), ElementsAre("hit"));
    EXPECT_FALSE(Audio::Get().HasItem("gone"));
    EXPECT_THAT(log.lines, testing::Contains("<color=red>soundrecord not found the id is unknown</color>"));

    sounds.Play("hit");
    EXPECT_THAT(played, ElementsAre("hit")) << "at once, the second time";
}

TEST_F(SoundManagerTest, AMissingClipIsLookedForAndLoggedOnce) {
    SetRows<Record_Sound>(R"([{"ID": "gone", "AssetPath": "Sound/Gone", "Type": 1}])");
    GlobalData::SetSoundState(true);
    // Makes 48 requests, 24 in the background and 24 synchronous. The failure is remembered across
    // both ways, so the path is logged one time.
    for (int tap = 0; tap < 24; ++tap) {
        sounds.Play("gone");
        EXPECT_THAT(Heard(), testing::IsEmpty());
        sounds.PlaySync("gone");
    }
    EXPECT_EQ(std::ranges::count_if(
                  log.errors, [](const std::string& line) { return line.find("Sound/Gone") != std::string::npos; }),
              1);
}

TEST_F(SoundManagerTest, AudioPlayAnswersOnlyItsTrigger) {
    GlobalData::SetSoundState(true);
    SceneObject& object = Template(R"(<audioPlay trigger="OnRelease"/>)").Instantiate();
    object.Get<PointerHandler>()->OnPress(true);
    // Neither the press nor the click matches OnRelease; the release is OnPress with false. The
    // markup names no sound, so yxw05 is what plays by default.
    object.Get<PointerHandler>()->OnClick();
    EXPECT_THAT(Heard(), ElementsAre());
    object.Get<PointerHandler>()->OnPress(false);
    EXPECT_THAT(Heard(), ElementsAre("yxw05"));
}

} // namespace
} // namespace vexa
