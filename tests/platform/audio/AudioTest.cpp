/*
 * Checks when sounds start, how many voices they take and that the music file loops cleanly. The
 * fixture listens to the player and strings together the names it reports, so one-letter names
 * give a readable order of play. Tests that need real mixing open a device on SDL's dummy driver
 * first.
 */
#include "platform/audio/Audio.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/base/UniqueHandle.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

#include <SDL_mixer.h>

namespace vexa {
namespace {

class AudioTest : public SceneFixture {
protected:
    AudioTest() {
        audio.Played.Add([this](const std::string& name) { played += name; });
    }
    // The variable belongs to the whole process and would otherwise choose the driver for later
    // tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    bool Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio.OpenDevice();
    }

    Audio& audio = Audio::Get();
    std::shared_ptr<AudioClip> clip = AssetLibrary::Get().Load<AudioClip>("Sound/BrickHit");
    std::string played;
};

TEST_F(AudioTest, KeepsIntervalsAndDelaysWithoutADevice) {
    const LogCapture log;
    EXPECT_FALSE(Open("none-such"));
    audio.AddItem({.name = "h", .clip = clip, .minInterval = 0.095f});
    audio.AddItem({.name = "d", .clip = clip, .delay = 0.25f});
    audio.AddItem({.name = "s", .clip = clip, .delay = 0.1f});
    audio.Play("d");
    audio.Play("s");
    audio.Stop("s");
    for (int frame = 0; frame < 20; ++frame) {
        audio.Play("h");
        RunFrames(1);
    }
    // At 60 frames a second 0.095 seconds are over after 6 frames, so "h" plays in frames 0, 6, 12
    // and 18. The delay of "d" ends after 15, between the last two. "s" was stopped while still
    // waiting.
    EXPECT_EQ(played, "hhhdh");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioTest, MusicIsReplacedButNotRestarted) {
    for (const char* name : {"a", "b"})
        audio.AddItem({.name = name, .clip = clip, .loop = true});
    for (const char* name : {"a", "a", "b", "a"})
        audio.PlayMusic(name);
    audio.Stop("a");
    audio.PlayMusic("a");
    EXPECT_EQ(played, "abaa");
}

TEST_F(AudioTest, AnItemTakesNoMoreVoicesThanItsLimit) {
    ASSERT_TRUE(Open("dummy"));
    audio.AddItem({.name = "hit", .clip = clip, .loop = true, .maxInstances = 3});
    for (int i = 0; i < 100; ++i)
        audio.Play("hit");
    // The item loops, so no voice ends by itself before the count.
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(AudioTest, TheShippedMusicDecodesToALoopWithoutAGapOrAClick) {
    ASSERT_TRUE(Open("dummy"));
    const std::string bytes = AssetLibrary::Get().Read("Sound/Music.mp3").value();
    const UniqueHandle<Mix_Chunk, Mix_FreeChunk> music(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    ASSERT_TRUE(music);
    const std::span samples(reinterpret_cast<const float*>(music->abuf), music->alen / sizeof(float));
    EXPECT_EQ(samples.size(), 80u * 44100 * 2);
    // Samples of the two channels alternate, so the last left one is second from the end. A jump
    // between end and start would be heard as a click.
    EXPECT_NEAR(samples[0], samples[samples.size() - 2], 0.01);
    EXPECT_NEAR(samples[1], samples[samples.size() - 1], 0.01);
}

} // namespace
} // namespace vexa
