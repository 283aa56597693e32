#include "board/BoardSounds.h"
#include "framework/sound/SoundManager.h"
#include "game/GameTest.h"
#include "platform/audio/Audio.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <span>
#include <thread>

namespace vexa {
namespace {

/// What the mixer hands to the output, before the limiter bends its loudest samples.
class MixRecorder {
public:
    MixRecorder() { Mix_RegisterEffect(MIX_CHANNEL_POST, &MixRecorder::Take, nullptr, this); }
    ~MixRecorder() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixRecorder::Take); }
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    std::vector<float> Samples() {
        const std::scoped_lock lock(mMutex);
        return mSamples;
    }

private:
    static void Take(int /*channel*/, void* stream, int bytes, void* self) {
        auto& recorder = *static_cast<MixRecorder*>(self);
        const std::span samples(static_cast<const float*>(stream), bytes / sizeof(float));
        const std::scoped_lock lock(recorder.mMutex);
        recorder.mSamples.insert(recorder.mSamples.end(), samples.begin(), samples.end());
    }

    std::mutex mMutex;
    std::vector<float> mSamples;
};

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The loudest stretch of 0.4 s, in decibels of full scale.
float LoudestWindow(std::span<const float> samples) {
    constexpr size_t kWindow = 44100 * 2 * 4 / 10;
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / kWindow));
}

struct VolleySound : GameTest {
    VolleySound() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~VolleySound() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Runs the game at the pace of the sound card until the player may aim again.
    void RunInRealTime() {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame < 60 * 60 && !State().ends_with("_Aim"); ++frame) {
            RunFrames();

            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * Time::Delta()));
        }
    }

    /// The hits that the bricks took.
    static int HitsTaken(int hpBefore) {
        int hp = 0;
        const std::string board = Board();
        for (const std::string_view brick : text::Words(board))
            hp += text::ParseInt(brick.substr(brick.find('=') + 1)).value_or(0);
        return hpBefore - hp;
    }
};

// A hundred balls strike one after another, as fast as the hit sound may start again; the table's limits on instances
// and intervals, and the clip's own level, keep the pile of them under the point where the mixer would bend it.
TEST_F(VolleySound, AHundredHitsStayBelowTheLimiterOverTheMusic) {
    ASSERT_TRUE(Audio::Get().OpenDevice());
    GlobalData::SetSoundState(true);
    GlobalData::SetMusicState(true);
    SoundManager::Instance().PlaySync("yy01");
    SoundManager::Instance().PlaySync(BoardSound::kHit);
    int started = 0;
    Audio::Get().Played.Add([&](const std::string& name) { started += name == BoardSound::kHit; });

    Play(Level({"200 200 200 200 200 200 200 200 200"}, 100));
    const int hpBefore = 200 * 9;
    MixRecorder recorder;
    Send(SceneEvt::SlidingBlock, 1 - 80.f / 180, true);
    RunInRealTime();
    const std::vector<float> mix = recorder.Samples();

    EXPECT_GE(HitsTaken(hpBefore), 100);
    EXPECT_GT(started, 50) << "as often as its interval allows";
    EXPECT_LT(Peak(mix), 0.7f) << "the limiter's knee";
    const float loudness = LoudestWindow(mix);
    EXPECT_GT(loudness, -36) << "audible";
    EXPECT_LT(loudness, -14) << "not a din";
}

} // namespace
} // namespace vexa
