/*
 * Plays one clip at a time over a target list that all its clips share. Begin shows the first
 * pose, OnUpdate moves the time on, and Finish lands on the last pose before the queue supplies
 * the next clip. The current clip and the queue are pointers into the clip list, so that list must
 * not change while they are in use.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/engine/SceneObject.h"

namespace vexa {

VEXA_COMPONENT(ClipPlayer);

void ClipPlayer::Play(std::string_view name) {
    const Clip* clip = Find(name);
    if (!clip) {
        Log::Warning("{} has no clip \"{}\"", Object().Path(), name);
        return;
    }
    mQueue.clear();
    if (mPlaying && clip == mClip && clip->Loops())
        return;
    // A restart of the same clip skips the jump to its end, as Begin sets the first pose anyway.
    if (clip != mClip)
        Finish();
    Begin(*clip);
}

void ClipPlayer::Queue(std::string_view name) {
    // An unknown name goes to Play for its warning, which leaves the running clip and the queue
    // alone.
    if (mPlaying && Has(name))
        mQueue.push_back(Find(name));
    else
        Play(name);
}

void ClipPlayer::Stop() {
    mPlaying = false;
    mQueue.clear();
}

void ClipPlayer::Rewind() {
    mTime = 0;
    if (mClip)
        mClip->Apply(mTargets, 0);
}

float ClipPlayer::Length(std::string_view name) const {
    const Clip* clip = Find(name);
    return clip ? clip->Length() : 0;
}

void ClipPlayer::Describe(Fields& fields) {
    fields.Attribute("defaultClip", mDefaultName).Attribute("autoplay", mAutoplay);
}

void ClipPlayer::ReadData(const TemplateNode& data) {
    for (const TemplateNode& node : data.children) {
        if (node.tag != "clip")
            continue;
        // A later clip replaces its namesake, so a template can override one that it includes.
        Clip clip(node, Object(), mTargets);
        if (const auto namesake = std::ranges::find(mClips, clip.Name(), &Clip::Name); namesake != mClips.end())
            *namesake = std::move(clip);
        else
            mClips.push_back(std::move(clip));
    }
}

void ClipPlayer::Check(Checker& checker) const {
    if (!Has(mDefaultName))
        checker.Report(fmt::format("there is no default clip \"{}\"", mDefaultName));
}

void ClipPlayer::OnEnable() {
    if (mAutoplay && !mPlaying)
        Play();
}

void ClipPlayer::OnDisable() {
    mQueue.clear();
    Finish();
}

void ClipPlayer::OnUpdate() {
    if (!mPlaying)
        return;
    mTime += mClock.StepOn(Object().Clock());
    const float length = mClip->Length();
    // With a length of 1, a time of 2.3 wraps to 0.3. A waiting clip prevents the wrap so that the
    // loop can end, and a length of 0 has to stay out of fmod.
    if (mTime >= length && mClip->Loops() && mQueue.empty() && length > 0)
        mTime = std::fmod(mTime, length);
    if (mTime < length) {
        mClip->Apply(mTargets, mTime);
        return;
    }
    Finish();
    if (mQueue.empty())
        return;
    const Clip& next = *mQueue.front();
    mQueue.erase(mQueue.begin());
    Begin(next);
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    if (name.empty())
        name = mDefaultName;
    // With no default name either, the first clip is taken; an empty list gives null.
    const auto found = name.empty() ? mClips.begin() : std::ranges::find(mClips, name, &Clip::Name);
    return found == mClips.end() ? nullptr : &*found;
}

void ClipPlayer::Begin(const Clip& clip) {
    mClip = &clip;
    mPlaying = true;
    Rewind();
}

void ClipPlayer::Finish() {
    // The flag is cleared here, so a second call does nothing. While it is set, mClip is not null.
    if (std::exchange(mPlaying, false))
        mClip->Apply(mTargets, mClip->Length());
}

} // namespace vexa
