#pragma once

#include "platform/animation/Clip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

/// Plays the clips in its element's `<data>`, one at a time:
///
///     <clip name="Open" alpha="0: 0, 0.15: 1">
///       <track target="card" scale="0: 0.6, 0.3: 1 outBack"/>
///     </clip>
///
/// An empty name stands for the default clip: the one named by `defaultClip`, else the first. A clip that is cut short
/// by another, or by hiding the object, first jumps to its end, so nothing is left half way.
class ClipPlayer final : public Component {
public:
    /// Shows the clip's first pose at once and plays from there; a loop that is already playing just goes on.
    /// A name that it has no clip for is logged as a warning and changes nothing.
    void Play(std::string_view name = {});
    /// Plays it when the clips before it have ended; a loop ends with its current round.
    void Queue(std::string_view name);
    /// Leaves everything as it is now, and forgets the queue.
    void Stop();
    /// Shows the first pose of the clip that was played last; if that is still playing, it goes on from there.
    void Rewind();

    bool IsPlaying() const { return mPlaying; }
    bool IsPlaying(std::string_view name) const { return mPlaying && mClip == Find(name); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// In seconds; 0 when there is no such clip.
    float Length(std::string_view name = {}) const;

    void Describe(Fields& fields) override;
    void ReadData(const TemplateNode& data) override;
    void Check(Checker& checker) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    const Clip* Find(std::string_view name) const;
    void Begin(const Clip& clip);
    void Finish();

    std::vector<Clip> mClips;
    std::vector<ClipTarget> mTargets;
    std::string mDefaultName;
    bool mAutoplay = false;

    const Clip* mClip = nullptr;
    std::vector<const Clip*> mQueue;
    float mTime = 0;
    ClockReader mClock;
    bool mPlaying = false;
};

} // namespace vexa
