/*
 * Plays sounds by their id in the sound table. A row whose switch is on plays at once if the audio
 * system has its item already; otherwise its clip is loaded, registered with the row's settings
 * and then played. Two sets of ids guard the loading: one for clips on their way in the
 * background, one for clips that turned out to be missing.
 */
#include "framework/sound/SoundManager.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/resource/ResMngr.h"
#include "platform/audio/Audio.h"

namespace vexa {
namespace {

constexpr int kSoundEffectType = 1;

bool IsEffect(const Record_Sound& row) {
    return row.Type == kSoundEffectType;
}

/// The row, unless it is unknown or its switch is off.
const Record_Sound* FindAudible(std::string_view soundId) {
    const auto* row = TableManager::GetRecord<Record_Sound>(soundId);
    if (!row) {
        Log::Info("<color=red>soundrecord not found the id is {0}</color>", soundId);
        return nullptr;
    }
    // Effects follow the sound switch and every other type the music switch. An unknown id is
    // logged, a muted one is not.
    return (IsEffect(*row) ? GlobalData::SoundState() : GlobalData::MusicState()) ? row : nullptr;
}

void PlayItem(const Record_Sound& row) {
    // The call depends on `spatialBlend`, not on the type, which decides the category and the
    // switch.
    if (row.spatialBlend)
        Audio::Get().PlayMusic(row.ID);
    else
        Audio::Get().Play(row.ID);
}

void AddAndPlay(const Record_Sound& row, std::shared_ptr<AudioClip> clip) {
    // Nothing is registered without a clip, so `HasItem` stays false for this id.
    if (!clip)
        return;
    Audio::Get().AddItem({.name = row.ID,
                          .category = IsEffect(row) ? "SFX" : "Music",
                          .clip = std::move(clip),
                          .volume = row.volume,
                          .delay = row.delay,
                          .loop = row.loop,
                          .maxInstances = row.maxPlayingCount,
                          .minInterval = row.MinTimeBetweenPlay});
    PlayItem(row);
}

} // namespace

bool SoundManager::Init() {
    // With the music switched off this plays nothing, and the module still starts.
    Play(kMusic);
    return true;
}

void SoundManager::OnApplicationPause(bool pause) {
    Audio::Get().SetPaused(pause);
}

void SoundManager::Play(std::string_view soundId) {
    const Record_Sound* row = FindAudible(soundId);
    if (!row)
        return;
    if (Audio::Get().HasItem(row->ID)) {
        PlayItem(*row);
        return;
    }
    // A volley asks for its sound a hundred times before the clip is there; one load and one play answer them all.
    // A clip that did not come is not looked for again, nor its absence logged again.
    if (mMissing.contains(row->ID) || !mLoading.insert(row->ID).second)
        return;
    // The row is held by pointer, so the table must keep it in place until the clip arrives.
    const auto onLoaded = [this, row](std::shared_ptr<AudioClip> clip) {
        // Cleared whether or not a clip came; after a failure the other set is what stops a new
        // load.
        mLoading.erase(row->ID);
        if (!clip)
            mMissing.insert(row->ID);
        AddAndPlay(*row, std::move(clip));
    };
    ResMngr::LoadAssetAsync<AudioClip>(row->AssetPath, {this, onLoaded});
}

void SoundManager::PlaySync(std::string_view soundId) {
    const Record_Sound* row = FindAudible(soundId);
    if (!row)
        return;
    if (Audio::Get().HasItem(row->ID)) {
        PlayItem(*row);
        return;
    }
    // Shared with `Play`: a clip that either of them found missing is not tried again by the
    // other.
    if (mMissing.contains(row->ID))
        return;
    std::shared_ptr<AudioClip> clip = ResMngr::LoadAsset<AudioClip>(row->AssetPath);
    // Tested before the move below empties the pointer.
    if (!clip)
        mMissing.insert(row->ID);
    AddAndPlay(*row, std::move(clip));
}

void SoundManager::Stop(std::string_view soundId) {
    Audio::Get().Stop(std::string(soundId));
}

void SoundManager::SetMusicOn(bool on) {
    // Stored first, because `FollowMusicSwitch` reads the state back and `Play` checks it once
    // more. With the old state, switching on would start nothing.
    GlobalData::SetMusicState(on);
    FollowMusicSwitch();
}

void SoundManager::FollowMusicSwitch() {
    if (GlobalData::MusicState())
        Play(kMusic);
    else
        Stop(kMusic);
}

} // namespace vexa
