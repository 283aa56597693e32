/*
 * Plays named sounds and one piece of music at a time through a device that may be absent. Play
 * and PlayMusic both go through Request, which enforces the minimum interval and any delay before
 * Start reaches the device. Slots, mute and pause are tracked without a device as well.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

namespace vexa {

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::Get() {
    return Engine::Service<Audio>();
}

bool Audio::OpenDevice() {
    if (!mDevice)
        mDevice = AudioDevice::Open();
    // Passes on a mute that was set before the device was there.
    SetMuted(mMuted);
    return mDevice != nullptr;
}

void Audio::AddItem(AudioItem item) {
    const std::string name = item.name;
    // The first item under a name stays; later ones are ignored.
    if (item.clip)
        mItems.try_emplace(name, Slot{std::move(item)});
}

void Audio::Play(const std::string& name) {
    Request(name);
}

void Audio::PlayMusic(const std::string& name) {
    if (!HasItem(name) || (name == mMusic && mItems.at(name).item.loop))
        return;
    // Stop clears mMusic, so it gets a copy of the name and not a reference to that string.
    Stop(std::string(mMusic));
    if (Request(name))
        mMusic = name;
}

void Audio::Stop(const std::string& name) {
    const auto found = mItems.find(name);
    if (found == mItems.end())
        return;
    // Also calls off delayed starts, which compare this count with the one they were requested at.
    ++found->second.timesStopped;
    if (mDevice)
        mDevice->Stop(found->second.item);
    if (name == mMusic)
        mMusic.clear();
}

void Audio::SetMuted(bool muted) {
    mMuted = muted;
    if (mDevice)
        mDevice->SetMuted(muted);
}

void Audio::SetPaused(bool paused) {
    mPaused = paused;
    if (mDevice)
        mDevice->SetPaused(paused);
}

bool Audio::Request(const std::string& name) {
    const auto found = mItems.find(name);
    if (found == mItems.end())
        return false;
    Slot& slot = found->second;
    // With an interval of 0.1, a request 0.05 seconds after the last accepted one is dropped. The
    // time counts from the request, not from a delayed start.
    if (slot.lastPlayed && Time::Real() - *slot.lastPlayed < slot.item.minInterval)
        return false;
    slot.lastPlayed = Time::Real();

    const auto startUnlessStopped = [this, &slot, timesStopped = slot.timesStopped] {
        if (slot.timesStopped == timesStopped)
            Start(slot.item);
    };
    if (slot.item.delay > 0)
        Scheduler::After(slot.item.delay, {this, startUnlessStopped});
    else
        Start(slot.item);
    return true;
}

void Audio::Start(const AudioItem& item) {
    if (mDevice)
        mDevice->Start(item);
    Played(item.name);
}

} // namespace vexa
