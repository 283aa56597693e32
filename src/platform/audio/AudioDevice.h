#pragma once

#include <map>
#include <memory>
#include <string>

namespace vexa {

struct AudioItem;

/// The machine's sound output. It decodes each item once and mixes its instances through a soft limiter, so that a
/// pile of sounds gets dense rather than distorted.
class AudioDevice {
public:
    /// None when the machine cannot play sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void Start(const AudioItem& item);
    void Stop(const AudioItem& item);
    void SetMuted(bool muted);
    void SetPaused(bool paused);

private:
    struct Sound;

    AudioDevice();
    const Sound& Decode(const AudioItem& item);

    std::map<std::string, std::unique_ptr<Sound>> mSounds;
};

} // namespace vexa
