#pragma once

#include "sdk/RewardADSource.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

/// Offers a rewarded video. Tapped while none is ready, it gives way to a spinner until one has loaded.
class VideoButton final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    /// Shows the spinner without waiting for a tap, if no video is ready.
    void Refresh() override;
    /// Stops waiting for a video, and for the end of one that is playing. Destroying it does the same.
    void Cancel();

    Action Tapped;
    /// The video was watched to its end.
    Action Rewarded;
    /// Told when the spinner comes and goes.
    Delegate<void(bool)> WaitingChanged;

private:
    enum class State { Idle, Waiting, Playing };

    void OnCreate() override;
    void OnTap();
    void OnVideoLoaded();
    void OnVideoClosed(bool rewarded);
    void Play();
    void SetState(State state);

    Ref<SceneObject> mWatch;
    Ref<SceneObject> mLoading;
    RewardADSource mSource = RewardADSource::None;
    bool mPlaysWhenLoaded = false;
    State mState = State::Idle;
};

} // namespace vexa
