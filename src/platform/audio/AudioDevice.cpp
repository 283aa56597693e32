/*
 * Plays sounds through SDL_mixer on a fixed pool of 48 voices. Open brings up SDL and the mixer
 * before it makes the object, and the destructor takes them down again. Start gets the samples
 * from Decode, which keeps them in mSounds by item name, then picks a voice and tags it with the
 * sound's group number, by which Stop finds it again. The finished mix passes through Limit on its
 * way out.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Audio.h"
#include "platform/base/UniqueHandle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace vexa {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 48;
constexpr int kAllVoices = -1;
constexpr int kStopFadeMillis = 60;
/// Samples up to this level pass unchanged; those above are bent towards full scale.
constexpr float kLimiterKnee = 0.7f;

void Limit(void* /*user*/, Uint8* stream, int bytes) {
    // A sample of 1.0 has an excess of 0.3, so it becomes 0.7 + 0.3 * tanh(1), about 0.93. However
    // loud the mix, the result stays within full scale.
    constexpr float kHeadroom = 1 - kLimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float)))
        if (const float excess = std::abs(sample) - kLimiterKnee; excess > 0)
            sample = std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

} // namespace

struct AudioDevice::Sound {
    UniqueHandle<Mix_Chunk, Mix_FreeChunk> samples;
    /// The mixer's tag for the voices that were last given this sound.
    int group;

    // A voice still reports its last chunk after it has ended, so both tests are needed.
    int PlayingVoices() const {
        int count = 0;
        for (int voice = 0; voice < kVoices; ++voice)
            count += Mix_Playing(voice) && Mix_GetChunk(voice) == samples.get();
        return count;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    // No change of format is allowed, so the limiter always sees floats.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("playing without sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(Limit, nullptr);
}

AudioDevice::~AudioDevice() {
    // The chunks go while the mixer is still open; left to the member's own destruction, they
    // would be freed after Mix_CloseAudio.
    mSounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(const AudioItem& item) {
    const Sound& sound = Decode(item);
    if (!sound.samples)
        return;
    // At the limit, the oldest voice of this sound is taken over. Below it a free voice is needed,
    // and with all 48 busy the request is dropped.
    const bool isFull = item.maxInstances > 0 && sound.PlayingVoices() >= item.maxInstances;
    const int voice = isFull ? Mix_GroupOldest(sound.group) : Mix_GroupAvailable(kAllVoices);
    if (voice < 0)
        return;
    Mix_HaltChannel(voice); // Ends a fade, which would otherwise carry over.
    Mix_GroupChannel(voice, sound.group);
    Mix_Volume(voice, std::clamp(item.volume, 0, 100) * MIX_MAX_VOLUME / 100);
    Mix_PlayChannel(voice, sound.samples.get(), item.loop ? -1 : 0);
}

void AudioDevice::Stop(const AudioItem& item) {
    if (const auto found = mSounds.find(item.name); found != mSounds.end())
        Mix_FadeOutGroup(found->second->group, kStopFadeMillis);
}

void AudioDevice::SetMuted(bool muted) {
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void AudioDevice::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(kAllVoices);
    else
        Mix_Resume(kAllVoices);
}

const AudioDevice::Sound& AudioDevice::Decode(const AudioItem& item) {
    // The lookup adds the empty entry before the group is numbered from the map's size, so the
    // first sound gets 1 and each later one a new number. A failed decode stays in the map without
    // samples, so it is logged once and not tried again.
    std::unique_ptr<Sound>& sound = mSounds[item.name];
    if (sound)
        return *sound;
    const std::string& bytes = item.clip->Bytes();
    sound = std::make_unique<Sound>();
    sound->group = static_cast<int>(mSounds.size());
    sound->samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!sound->samples)
        Log::Error("cannot decode the sound {}: {}", item.name, Mix_GetError());
    return *sound;
}

} // namespace vexa
