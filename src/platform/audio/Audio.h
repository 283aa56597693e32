#pragma once

#include "platform/assets/AssetType.h"
#include "platform/engine/Delegate.h"

#include <map>
#include <optional>

namespace vexa {

class AudioDevice;

/// A named sound and the rules for playing it.
struct AudioItem {
    std::string name;
    std::string category;
    std::shared_ptr<AudioClip> clip;
    int volume = 100; ///< Per cent of the clip's own level.
    float delay = 0;  ///< Seconds from the request to the sound.
    bool loop = false;
    int maxInstances = 0;  ///< One more takes the place of the oldest; 0 sets no limit.
    float minInterval = 0; ///< A request that comes fewer seconds than this after the last one played is dropped.
};

/// Plays named items. Until a device is opened, and on a machine that has none, it follows the same rules in silence.
class Audio final : public Trackable {
public:
    static Audio& Get();
    ~Audio() override;

    /// Answers whether there is a device.
    bool OpenDevice();

    /// The first item of a name stays.
    void AddItem(AudioItem item);
    bool HasItem(const std::string& name) const { return mItems.contains(name); }

    void Play(const std::string& name);
    /// There is one piece of music at a time: this replaces another, and leaves the same one running.
    void PlayMusic(const std::string& name);
    /// Also what is still waiting for its delay.
    void Stop(const std::string& name);
    /// The name of the music that is playing, or nothing.
    const std::string& Music() const { return mMusic; }

    /// Silences everything while it runs on, as during an ad.
    void SetMuted(bool muted);
    bool IsMuted() const { return mMuted; }
    /// Holds everything where it is.
    void SetPaused(bool paused);
    bool IsPaused() const { return mPaused; }

    /// Raised with the item's name whenever one starts.
    Event<const std::string&> Played;

private:
    friend class Engine;
    struct Slot {
        AudioItem item;
        std::optional<double> lastPlayed;
        int timesStopped = 0;
    };

    Audio();
    bool Request(const std::string& name);
    void Start(const AudioItem& item);

    std::map<std::string, Slot> mItems;
    std::unique_ptr<AudioDevice> mDevice;
    std::string mMusic;
    bool mMuted = false;
    bool mPaused = false;
};

} // namespace vexa
