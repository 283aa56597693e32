#pragma once

#include "framework/SubModule.h"

#include <set>
#include <string>
#include <string_view>

namespace vexa {

/// Plays and stops the rows of the sound table, obeying the player's two switches. A row's clip is loaded on its first
/// use and kept for the rest of the run.
class SoundManager final : public SubModule<SoundManager> {
public:
    static constexpr const char* kMusic = "yy01";
    static constexpr const char* kClick = "yxw05";

    /// Starts the music.
    bool Init() override;
    bool IsInited() const override { return true; }
    void OnApplicationPause(bool pause) override;

    /// The first time, the sound comes a few frames later, when its clip has arrived.
    void Play(std::string_view soundId);
    /// Loads the clip at once if need be.
    void PlaySync(std::string_view soundId);
    void Stop(std::string_view soundId);

    /// Sets the player's music switch, and starts or stops the music to match.
    void SetMusicOn(bool on);
    /// Starts or stops the music to match the player's music switch.
    void FollowMusicSwitch();

private:
    friend class Singleton<SoundManager>;
    SoundManager() = default;

    std::set<std::string> mLoading;
    std::set<std::string> mMissing; ///< Sounds whose clip could not be loaded.
};

} // namespace vexa
